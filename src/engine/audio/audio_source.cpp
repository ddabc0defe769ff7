/*
 * Keeps a list of running playbacks and mirrors it to the audio output, if there is one. Play and
 * PlayOneShot add entries through Begin, and Update counts them down and drops those that have run
 * out. Because the source keeps its own time, its state never depends on the output. Volume and
 * mixer changes reach running sounds through SendGains.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/clock.h"
#include "engine/player.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

// Above zero, because Begin divides a clip's length by the pitch.
constexpr float kLowestPitch = 0.25F;
constexpr float kHighestPitch = 3;

AudioOutput* Output() { return FindService<AudioOutput>(); }

}  // namespace

void AudioSource::SetMixerGroup(std::shared_ptr<const AudioMixer> groupMixer, std::string groupName) {
  mixer = std::move(groupMixer);
  group = std::move(groupName);
}

void AudioSource::SetClip(AudioClipPtr value) {
  // Setting the same clip again leaves it playing.
  if (value != clip) StopClip();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0F, 1.0F);
  for (Playback& playback : playbacks) {
    if (!playback.oneShot) playback.volume = volume;
  }
  SendGains();
}

void AudioSource::SetPitch(float value) { pitch = std::clamp(value, kLowestPitch, kHighestPitch); }

void AudioSource::Play() {
  StopClip();
  Begin(clip, false, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) { Begin(shot, true, volume * volumeScale); }

void AudioSource::Stop() {
  if (AudioOutput* output = Output()) {
    for (const Playback& playback : playbacks) output->Stop(playback.id);
  }
  playbacks.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(playbacks, [](const Playback& playback) { return !playback.oneShot && !playback.paused; });
}

void AudioSource::Update() {
  for (Playback& playback : playbacks) {
    if (!playback.paused) playback.secondsLeft -= Clock::RealDelta();
  }
  std::erase_if(playbacks, [](const Playback& playback) { return playback.secondsLeft <= 0; });
  SendGains();  // The mixer's level may have changed.
}

void AudioSource::OnApplicationPause(bool /*paused*/) {
  // The argument isn't needed, since SendPaused asks the player for its state.
  for (const Playback& playback : playbacks) SendPaused(playback);
}

void AudioSource::Begin(const AudioClipPtr& sound, bool oneShot, float soundVolume) {
  if (!sound || !IsLive()) return;
  const bool loops = loop && !oneShot;
  Playback playback{.oneShot = oneShot, .volume = soundVolume};
  playback.gain = GainOf(playback);
  // A loop never counts down to zero, so it stays until it is stopped. Otherwise pitch sets the
  // time: a 2-second clip at pitch 0.5 lasts 4 seconds.
  playback.secondsLeft = loops ? std::numeric_limits<float>::infinity() : sound->Length() / pitch;
  if (AudioOutput* output = Output()) {
    playback.id = output->Play(sound, {.gain = playback.gain, .pitch = pitch, .loop = loops});
  }
  playbacks.push_back(playback);
}

void AudioSource::StopClip() {
  // There is at most one such entry, because Play removes the old one before it begins another.
  const auto playback = std::ranges::find(playbacks, false, &Playback::oneShot);
  if (playback == playbacks.end()) return;
  if (AudioOutput* output = Output()) output->Stop(playback->id);
  playbacks.erase(playback);
}

void AudioSource::SetPaused(bool paused) {
  for (Playback& playback : playbacks) {
    playback.paused = paused;
    SendPaused(playback);
  }
}

float AudioSource::GainOf(const Playback& playback) const {
  // A mixer level above 0 dB can lift a quiet sound but not push the gain past 1: volume 0.8 at
  // +20 dB would be 8 and is sent as 1.
  return std::clamp(playback.volume * (mixer ? mixer->Gain(group) : 1), 0.0F, 1.0F);
}

void AudioSource::SendGains() {
  for (Playback& playback : playbacks) {
    const float gain = GainOf(playback);
    // Update comes here every time, so only changed gains are sent on.
    if (gain == playback.gain) continue;
    playback.gain = gain;
    if (AudioOutput* output = Output()) output->SetGain(playback.id, gain);
  }
}

void AudioSource::SendPaused(const Playback& playback) const {
  // Either reason is enough to hold a sound, so one paused through Pause stays silent when the app
  // comes back.
  if (AudioOutput* output = Output()) output->SetPaused(playback.id, playback.paused || Player::Current().Paused());
}

}  // namespace shelfwise
