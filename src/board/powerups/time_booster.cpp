#include "board/powerups/time_booster.h"

#include "board/score/game_clock.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

Task<> TimeBooster::Use() {
  constexpr float kWorkSeconds = 1;
  co_await PowerupBase::Use();
  effectVisual->SetActive(true);
  AudioManager::Instance().PlaySfx("ngoi_sao");
  co_await GameSeconds(kWorkSeconds);
  clock->AddBonusTimeLimit(timeAdd);
  effectVisual->SetActive(false);
}

}  // namespace shelfwise
