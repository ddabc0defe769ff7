/// The audio output of runs that nobody hears: it synthesises nothing and remembers what was played.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"

namespace shelfwise {

class SilentAudioOutput final : public AudioOutput {
 public:
  struct Playback {
    PlaybackId id = 0;
    /// The clip's name: "match", "combo_2".
    std::string clip;
    Options options;
    bool paused = false;
    bool stopped = false;
  };

  /// The latest playbacks, oldest first, each in its present state.
  const std::deque<Playback>& History() const { return history; }
  /// How often the history holds that clip.
  int TimesPlayed(std::string_view clip) const;

  void Prepare(const AudioClipPtr&) override {}
  PlaybackId Play(const AudioClipPtr& clip, Options options) override;
  void SetGain(PlaybackId id, float gain) override;
  void SetPaused(PlaybackId id, bool paused) override;
  void Stop(PlaybackId id) override;

 private:
  Playback* Find(PlaybackId id);

  std::deque<Playback> history;
  PlaybackId lastId = 0;
};

}  // namespace shelfwise
