/// Plays tracks of show and hide clips, each at its own time.
#pragma once

#include <vector>

#include "engine/signal.h"
#include "toolkit/animation/simple_anim_track.h"

namespace shelfwise {

class TimelinePlayer : public Component {
 public:
  std::vector<SimpleAnimTrack> tracks;
  bool ignoreTimeScale = false;
  /// At the end of the last clip, or on `Stop`.
  Signal<> stopped;

  /// From the beginning, also when it is playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playhead.IsActive(); }

 private:
  Tween playhead;
};

}  // namespace shelfwise
