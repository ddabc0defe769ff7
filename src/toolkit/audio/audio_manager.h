/// The game's sound service: music, effects and voices by name, and the player's volumes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace shelfwise {

class AudioMixer;
class AudioSource;

/// `AudioManager::Instance().PlaySfx("match")`. It is made on first use and lasts for the run.
class AudioManager : public Component {
 public:
  /// The volumes of a player who has stored none.
  static constexpr float DefaultBgmVolume = 1;
  static constexpr float DefaultSfxVolume = 1;
  static constexpr float DefaultVoiceVolume = 1;
  /// The balance of music and effects.
  static constexpr float DefaultBgmVolumeScale = 1;
  static constexpr float DefaultSfxVolumeScale = 1;

  static constexpr std::string_view PREF_BGM_VOLUME = "BGM_VOLUME";
  static constexpr std::string_view PREF_SFX_VOLUME = "SFX_VOLUME";
  static constexpr std::string_view PREF_VOICE_VOLUME = "VOICE_VOLUME";

  static AudioManager& Instance();
  /// The template "AudioManager": the service with its mixer and its three sources.
  static void Build(SceneObject& object);

  // Effects.

  /// `volumeScale` becomes the volume of the effects source, and a one-shot is scaled by it twice more: 0.5 is heard
  /// at an eighth.
  void PlaySfx(std::string_view audioName, float volumeScale = 1, bool oneShot = true, bool isLoop = false);
  /// Leaves the volume of the effects source as it is.
  void PlaySfx(const AudioClipPtr& clip, float volumeScale = 1);
  /// These two play one of the sounds, picked at random.
  void PlaySfx(std::span<const std::string> audioNames, float volumeScale = 1);
  void PlaySfx(std::span<const AudioClipPtr> clips, float volumeScale = 1);
  void PlayButtonTapSfx() { PlaySfx(m_ButtonTapSfx); }
  void StopSfx();

  // Music. Asking for what is already playing does not restart it.

  /// Music asked for by name always plays at a scale of 1.
  void PlayBgm(std::string_view audioName, float volumeScale = 1);
  void PlayBgm(const AudioClipPtr& clip, float volumeScale = 1);
  void StopBgm(bool clearClip = false);
  bool PauseBgm() const { return m_PauseBgm; }
  void SetPauseBgm(bool paused);

  // Voices.

  /// Answers the clip's length in seconds.
  float PlayVoice(const AudioClipPtr& clip, float volumeScale = 1);
  void PlayVoice(std::string_view audioName, float volumeScale = 1, bool playOneShot = false);
  void SetVoicePitch(float pitch);

  // The cache of effects and voices. A clip that is missing is logged once, and stays cached as missing.

  /// In seconds; 0 for a clip that is not cached.
  float GetLength(std::string_view audioName) const;
  /// A name that is already cached keeps its clip.
  void CacheClip(const AudioClipPtr& clip, std::string_view name);
  void CacheSfx(std::string_view name) { CacheClip(m_SfxPath, name); }
  void CacheSfx(std::span<const std::string> names);
  /// A clip's samples are freed once nothing holds it; `unloadClip` also takes it from the source that does.
  void ClearCacheClip(std::string_view name, bool unloadClip);
  void ClearCacheClip();

  // The player's volumes, from 0 to 1. Only `Save` stores them.

  float BgmVolume();
  void SetBgmVolume(float volume);
  float SfxVolume();
  void SetSfxVolume(float volume);
  float VoiceVolume();
  /// Holds from the next voice on.
  void SetVoiceVolume(float volume) { voiceVolume = volume; }
  void Save();

 protected:
  void Awake() override;

 private:
  AudioClipPtr CacheClip(std::string_view folder, std::string_view name);
  void ApplyBgmSourceVolume();
  void ApplyVoiceSourceVolume(float volumeScale);

  static constexpr std::string_view m_BgmPath = "Sounds/Bgm";
  static constexpr std::string_view m_SfxPath = "Sounds/Sfx";
  static constexpr std::string_view m_VoicePath = "Sounds/Voice";
  static constexpr std::string_view m_ButtonTapSfx = "sfx_button_tap";

  std::shared_ptr<AudioMixer> m_AudioMixer;
  AudioSource* m_BgmSource = nullptr;
  AudioSource* m_SfxSource = nullptr;
  AudioSource* m_VoiceSource = nullptr;
  std::map<std::string, AudioClipPtr, std::less<>> m_AudioDict;
  bool m_PauseBgm = false;

  /// None until read from the preference store.
  std::optional<float> bgmVolume;
  std::optional<float> sfxVolume;
  std::optional<float> voiceVolume;
  /// Given with the last `PlayBgm`.
  float bgmVolumeScale = 1;
};

}  // namespace shelfwise
