/*
 * Waits on the chosen clock from `Start`, then enables the player.
 */
#include "widgets/effects/delay_animation.h"

#include "engine/clock.h"
#include "engine/graphics/clip_player.h"

namespace shelfwise {

void DelayAnimation::Start() { _timeEnableAnim = Now() + _delayDuration; }

void DelayAnimation::Update() {
  // Checked every frame, so a player disabled after the delay is enabled again.
  if (_animator && !_animator->Enabled() && Now() >= _timeEnableAnim) _animator->SetEnabled(true);
}

double DelayAnimation::Now() const { return _unscaledTime ? Clock::RealTime() : Clock::GameTime(); }

}  // namespace shelfwise
