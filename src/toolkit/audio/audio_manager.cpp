/*
 * Runs one lasting object that carries a mixer and three sources, for music, effects and voices.
 * Effects and voices asked for by name pass through one cache, while music is loaded when the
 * piece changes and is held by its source alone. The player's volumes are read from the
 * preferences on first need and applied at once, except the voice volume, which is worked into the
 * source as each voice starts.
 */
#include "toolkit/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/service.h"
#include "engine/template.h"

namespace shelfwise {
namespace {

constexpr const char* kBgmGroup = "BGM";
constexpr const char* kSfxGroup = "SFX";
// The floor keeps the logarithm finite at a volume of 0.
constexpr float kQuietestVolume = 0.001F;

const RunLocal<Ref<AudioManager>> instance;

/// The natural logarithm is meant: half the volume is -13.86 dB, and none -138.16 dB.
float MixerLevel(float volume) { return 20 * std::log(std::max(volume, kQuietestVolume)); }

std::string PathOf(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

// The span must not be empty, which both callers check first. The answer refers into the span and
// lives no longer than its elements.
template <class T>
const T& PickOne(std::span<const T> choices) {
  return choices[Random::Shared().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

AudioManager& AudioManager::Instance() {
  // Relies on `Awake` having filled `instance` by the time this returns, since the next line
  // dereferences it.
  if (!*instance) Template("AudioManager", &AudioManager::Build).Instantiate(&Scenes::Persistent().Root());
  return **instance;
}

void AudioManager::Build(SceneObject& object) {
  auto& manager = object.Add<AudioManager>();
  manager.m_AudioMixer = std::make_shared<AudioMixer>();
  manager.m_BgmSource = &object.Add<AudioSource>();
  manager.m_BgmSource->SetMixerGroup(manager.m_AudioMixer, kBgmGroup);
  manager.m_BgmSource->SetLoop(true);
  manager.m_SfxSource = &object.Add<AudioSource>();
  manager.m_SfxSource->SetMixerGroup(manager.m_AudioMixer, kSfxGroup);
  // Voices get no mixer group, so `ApplyVoiceSourceVolume` has to put the player's volume on the
  // source itself.
  manager.m_VoiceSource = &object.Add<AudioSource>();
}

// Reading a volume here also applies it, so the mixer and the music source from `Build` must be in
// place before this runs.
void AudioManager::Awake() {
  // A second manager removes its own object and leaves the first one, with its cache and volumes,
  // in charge.
  if (*instance) return Object().Destroy();
  *instance = this;
  Object().KeepAcrossScenes();
  // Read now, and not in Start: the call that made the service is about to play a sound, which may be switched off.
  BgmVolume();
  SfxVolume();
}

void AudioManager::PlaySfx(std::string_view audioName, float volumeScale, bool oneShot, bool isLoop) {
  const AudioClipPtr clip = CacheClip(m_SfxPath, audioName);
  // This volume stays on the source after the call. A clip played later through the overload that
  // takes an `AudioClipPtr` is therefore still subject to it.
  m_SfxSource->SetVolume(DefaultSfxVolumeScale * volumeScale);
  if (oneShot) return m_SfxSource->PlayOneShot(clip, m_SfxSource->Volume() * volumeScale);
  m_SfxSource->SetClip(clip);
  m_SfxSource->SetLoop(isLoop);
  m_SfxSource->Play();
}

void AudioManager::PlaySfx(const AudioClipPtr& clip, float volumeScale) {
  m_SfxSource->PlayOneShot(clip, DefaultSfxVolumeScale * volumeScale);
}

void AudioManager::PlaySfx(std::span<const std::string> audioNames, float volumeScale) {
  if (!audioNames.empty()) PlaySfx(PickOne(audioNames), volumeScale);
}

void AudioManager::PlaySfx(std::span<const AudioClipPtr> clips, float volumeScale) {
  if (!clips.empty()) PlaySfx(PickOne(clips), volumeScale);
}

void AudioManager::StopSfx() { m_SfxSource->Stop(); }

void AudioManager::PlayBgm(std::string_view audioName, float /*volumeScale*/) {
  const AudioClipPtr& current = m_BgmSource->Clip();
  // Only a change of name leads to a load. The clip overload then sets the scale back to its
  // default of 1.
  if (!current || current->name != audioName) return PlayBgm(AudioClip::Load(PathOf(m_BgmPath, audioName)));
  if (!m_BgmSource->IsPlaying()) m_BgmSource->Play();
}

void AudioManager::PlayBgm(const AudioClipPtr& clip, float volumeScale) {
  bgmVolumeScale = volumeScale;
  // Comes before the clips are compared, so asking for the current piece with another scale
  // changes its loudness without a restart.
  ApplyBgmSourceVolume();
  const AudioClipPtr& current = m_BgmSource->Clip();
  // Clips are told apart by name and not by pointer: another clip object of the same name leaves
  // the present one in the source.
  if (!current || !clip || current->name != clip->name) m_BgmSource->SetClip(clip);
  if (!m_BgmSource->IsPlaying()) m_BgmSource->Play();
}

void AudioManager::StopBgm(bool clearClip) {
  if (m_BgmSource->IsPlaying()) m_BgmSource->Stop();
  // If the clip is kept, a later `PlayBgm` with its name finds it in the source and starts it
  // without loading.
  if (clearClip) m_BgmSource->SetClip(nullptr);
}

void AudioManager::SetPauseBgm(bool paused) {
  m_PauseBgm = paused;
  if (paused) {
    m_BgmSource->Pause();
  } else {
    m_BgmSource->UnPause();
  }
}

float AudioManager::PlayVoice(const AudioClipPtr& clip, float volumeScale) {
  ApplyVoiceSourceVolume(volumeScale);
  m_VoiceSource->PlayOneShot(clip);
  // A null clip counts as 0 seconds, so a caller that waits for the voice to end does not wait at
  // all.
  return clip ? clip->Length() : 0;
}

void AudioManager::PlayVoice(std::string_view audioName, float volumeScale, bool playOneShot) {
  const AudioClipPtr clip = CacheClip(m_VoicePath, audioName);
  ApplyVoiceSourceVolume(volumeScale);
  if (playOneShot) return m_VoiceSource->PlayOneShot(clip);
  m_VoiceSource->SetClip(clip);
  m_VoiceSource->Play();
}

void AudioManager::SetVoicePitch(float pitch) { m_VoiceSource->SetPitch(pitch); }

float AudioManager::GetLength(std::string_view audioName) const {
  const auto cached = m_AudioDict.find(audioName);
  // The second test is needed because a name can be cached with a null clip, after a failed load.
  return cached != m_AudioDict.end() && cached->second ? cached->second->Length() : 0;
}

void AudioManager::CacheClip(const AudioClipPtr& clip, std::string_view name) {
  const bool added = m_AudioDict.emplace(name, clip).second;
  AudioOutput* output = FindService<AudioOutput>();
  // `Prepare` is reached only by a clip that is new to the cache. A missing clip, a name already
  // present or the lack of an output service skips it.
  if (added && clip && output) output->Prepare(clip);
}

AudioClipPtr AudioManager::CacheClip(std::string_view folder, std::string_view name) {
  // The key is the bare name without its folder, so effects and voices share one set of names and
  // must not use the same one twice.
  if (const auto cached = m_AudioDict.find(name); cached != m_AudioDict.end()) return cached->second;
  const std::string path = PathOf(folder, name);
  AudioClipPtr clip = AudioClip::Load(path);
  if (!clip) Log::Error("audioclip not found {}", path);
  CacheClip(clip, name);
  return clip;
}

void AudioManager::CacheSfx(std::span<const std::string> names) {
  for (const std::string& name : names) CacheSfx(name);
}

void AudioManager::ClearCacheClip(std::string_view name, bool unloadClip) {
  const auto cached = m_AudioDict.find(name);
  if (cached == m_AudioDict.end()) return;
  // The music source is left out because its clips do not come from this cache.
  for (AudioSource* source : {m_SfxSource, m_VoiceSource}) {
    if (unloadClip && source->Clip() == cached->second) source->SetClip(nullptr);
  }
  // Must stay last: the loop compares against this entry, and `name` may be a view of its key, as
  // it is when the overload without arguments calls.
  m_AudioDict.erase(cached);
}

void AudioManager::ClearCacheClip() {
  while (!m_AudioDict.empty()) ClearCacheClip(m_AudioDict.begin()->first, true);
}

float AudioManager::BgmVolume() {
  if (!bgmVolume) SetBgmVolume(Preferences::GetFloat(PREF_BGM_VOLUME, DefaultBgmVolume));
  return *bgmVolume;
}

void AudioManager::SetBgmVolume(float volume) {
  // Has to be set first. `ApplyBgmSourceVolume` asks `BgmVolume`, which would call back into this
  // method without end while the value is still empty.
  bgmVolume = volume;
  m_AudioMixer->SetLevel(kBgmGroup, MixerLevel(volume));
  ApplyBgmSourceVolume();
}

float AudioManager::SfxVolume() {
  if (!sfxVolume) SetSfxVolume(Preferences::GetFloat(PREF_SFX_VOLUME, DefaultSfxVolume));
  return *sfxVolume;
}

void AudioManager::SetSfxVolume(float volume) {
  sfxVolume = volume;
  m_AudioMixer->SetLevel(kSfxGroup, MixerLevel(volume));
}

float AudioManager::VoiceVolume() {
  // There is no mixer level to set here, so the value is just kept until the next voice applies
  // it.
  if (!voiceVolume) voiceVolume = Preferences::GetFloat(PREF_VOICE_VOLUME, DefaultVoiceVolume);
  return *voiceVolume;
}

void AudioManager::Save() {
  // Going through the getters loads a volume that nobody has asked for yet, so its stored value is
  // written back unchanged.
  Preferences::SetFloat(PREF_BGM_VOLUME, BgmVolume());
  Preferences::SetFloat(PREF_SFX_VOLUME, SfxVolume());
  Preferences::SetFloat(PREF_VOICE_VOLUME, VoiceVolume());
  Preferences::Save();
}

void AudioManager::ApplyBgmSourceVolume() {
  m_BgmSource->SetVolume(bgmVolumeScale * DefaultBgmVolumeScale * BgmVolume());
}

void AudioManager::ApplyVoiceSourceVolume(float volumeScale) {
  // A player volume of 0.5 and a scale of 0.5 put the source at 0.25.
  m_VoiceSource->SetVolume(VoiceVolume() * DefaultVoiceVolume * volumeScale);
}

}  // namespace shelfwise
