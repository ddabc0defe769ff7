/// The loudspeaker: what the host implements so that sound sources can be heard.
#pragma once

#include "engine/audio/audio_clip.h"

namespace shelfwise {

/// Every call returns at once. The output reports nothing back, so a run is the same with or without a device.
class AudioOutput {
 public:
  /// Names one playing of a clip. Calls that name a playback which has ended do nothing.
  using PlaybackId = int;

  struct Options {
    /// From 0 to 1.
    float gain = 1;
    /// 2 plays an octave higher in half the time.
    float pitch = 1;
    bool loop = false;
  };

  virtual ~AudioOutput() = default;

  /// Gets the clip ready, so that its first playback starts without delay.
  virtual void Prepare(const AudioClipPtr& clip) = 0;
  virtual PlaybackId Play(const AudioClipPtr& clip, Options options) = 0;
  virtual void SetGain(PlaybackId id, float gain) = 0;
  virtual void SetPaused(PlaybackId id, bool paused) = 0;
  virtual void Stop(PlaybackId id) = 0;
};

}  // namespace shelfwise
