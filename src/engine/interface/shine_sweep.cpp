/*
 * Turns the real time since the start into a progress between 0 and 1 for the image, and takes the
 * band away outside the sweep.
 */
#include "engine/interface/shine_sweep.h"

#include "engine/clock.h"
#include "engine/interface/image.h"

namespace shelfwise {

void ShineSweep::Play() { elapsed = 0; }

void ShineSweep::OnEnable() {
  image = Object().Get<Image>();
  Play();
}

void ShineSweep::Update() {
  if (!image) return;
  elapsed += Clock::RealDelta();
  // Later rounds restart just past the initial delay, so it is waited for only once.
  if (loop && elapsed >= initialPlayDelay + duration + loopDelay) elapsed = initialPlayDelay;
  const float progress = (elapsed - initialPlayDelay) / duration;
  image->shine = progress > 0 && progress < 1 ? std::optional(progress) : std::nullopt;
}

void ShineSweep::OnDisable() {
  if (image) image->shine.reset();
}

}  // namespace shelfwise
