/*
 * Sets the multiplier before the one-second show, so coins earned while the star is still flying
 * already count at the new rate.
 */
#include "board/powerups/multiply_income.h"

#include "board/controller/game_sort_manager.h"
#include "board/score/score_manager.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

Task<bool> MultiplyIncome::Use() {
  constexpr float kWorkSeconds = 1;
  co_await PowerupBase::Use();
  GameSortManager::Instance()->ScoreManager().SetIncomeMultiplier(incomeMultiplier);
  starVisual->SetActive(true);
  AudioManager::Instance().PlaySfx("ngoi_sao");
  co_await GameSeconds(kWorkSeconds);
  co_return true;
}

}  // namespace shelfwise
