/// A component that plays sounds: one clip of its own, and any number of one-shots over it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/component.h"

namespace shelfwise {

/// Sounds run on real time, wait while the app is in the background and stop when the source is disabled. In a run
/// with no `AudioOutput` it behaves the same and nothing is heard.
class AudioSource : public Component {
 public:
  /// Puts the source under the level of that group of the mixer.
  void SetMixerGroup(std::shared_ptr<const AudioMixer> groupMixer, std::string groupName);

  const AudioClipPtr& Clip() const { return clip; }
  /// Stops the clip that it replaces.
  void SetClip(AudioClipPtr value);

  /// From 0 to 1. The source's clip follows it while playing; a one-shot keeps the volume it began with.
  float Volume() const { return volume; }
  void SetVolume(float value);
  /// These two hold for the sounds that begin from now on.
  void SetLoop(bool value) { loop = value; }
  void SetPitch(float value);

  /// Plays the source's clip, if it has one, from its start.
  void Play();
  /// Plays `shot`, if it is not null, at `volumeScale` times the source's volume.
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  /// These three reach the one-shots too.
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }

  /// Whether the source's clip is playing, and not paused.
  bool IsPlaying() const;

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  struct Playback {
    AudioOutput::PlaybackId id = 0;
    bool oneShot = false;
    /// Before the mixer.
    float volume = 1;
    /// What the output was last told.
    float gain = 0;
    float secondsLeft = 0;
    bool paused = false;
  };

  void Begin(const AudioClipPtr& sound, bool oneShot, float soundVolume);
  void StopClip();
  void SetPaused(bool paused);
  float GainOf(const Playback& playback) const;
  void SendGains();
  void SendPaused(const Playback& playback) const;

  std::shared_ptr<const AudioMixer> mixer;
  std::string group;
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::vector<Playback> playbacks;
};

}  // namespace shelfwise
