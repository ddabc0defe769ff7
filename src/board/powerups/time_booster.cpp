/*
 * Shows an effect with a sound for one second of game time, then adds the bonus to the clock and
 * hides the effect.
 */
#include "board/powerups/time_booster.h"

#include "board/score/game_clock.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

Task<bool> TimeBooster::Use() {
  constexpr float kWorkSeconds = 1;
  co_await PowerupBase::Use();
  effectVisual->SetActive(true);
  AudioManager::Instance().PlaySfx("ngoi_sao");
  co_await GameSeconds(kWorkSeconds);
  clock->AddBonusTimeLimit(timeAdd);
  effectVisual->SetActive(false);
  co_return true;
}

}  // namespace shelfwise
