/*
 * Sums frame counts and durations between begin and end, so that the average is total frames over
 * total seconds and not a mean of single rates.
 */
#include "services/quality/fps_tracker.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"

namespace shelfwise {

void FpsTracker::Span::AddFrame(float frameSeconds) {
  ++frames;
  seconds += frameSeconds;
}

float FpsTracker::Span::Fps() const { return seconds > 0 ? static_cast<float>(frames) / seconds : 0; }

void FpsTracker::BeginTracking() {
  real = scaled = group = {};
  // Also the ceiling of what is reported: with fewer than `FramesPerGroup` frames no group
  // completes and the log shows 120.
  lowestFps = kHighestFps;
  tracking = true;
}

void FpsTracker::Update() {
  if (!tracking) return;
  real.AddFrame(Clock::RealDelta());
  scaled.AddFrame(Clock::Delta());
  group.AddFrame(Clock::RealDelta());
  if (group.frames < FramesPerGroup) return;
  lowestFps = std::min(lowestFps, group.Fps());
  group = {};
}

float FpsTracker::EndTracking() {
  tracking = false;
  Log::Info("Average FPS: {}, Lowest FPS: {}, average fps scaled:{}", real.Fps(), lowestFps, scaled.Fps());
  return real.Fps();
}

}  // namespace shelfwise
