/*
 * Flattens the clips of all tracks into one list and drives them with a single tween, which lasts
 * until the latest clip end.
 */
#include "toolkit/animation/timeline_player.h"

#include <algorithm>

namespace shelfwise {

void TimelinePlayer::Play() {
  std::vector<SimpleAnimPlayableBehaviour> clips;
  float duration = 0;
  for (const SimpleAnimTrack& track : tracks) {
    for (const auto& clip : track.clips) duration = std::max(duration, clips.emplace_back(clip, track.binding).End());
  }
  // With a duration of 1.5 seconds, progress 0.5 processes each clip at 0.75.
  auto process = [clips, duration](float progress) mutable {
    for (auto& clip : clips) clip.ProcessFrame(progress * duration);
  };

  playhead.Kill();
  playhead = Tween(*this, duration, nullptr, std::move(process))
                 .SetEase(Ease::Linear)
                 .SetRealTime(ignoreTimeScale)
                 .OnComplete({this, [this] { stopped.Raise(); }});
}

void TimelinePlayer::Stop() {
  if (!IsPlaying()) return;
  playhead.Kill();
  stopped.Raise();
}

}  // namespace shelfwise
