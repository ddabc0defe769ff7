/*
 * Records each playback under a rising id; later calls look it up by that id and change the
 * record, and do nothing once it has dropped out.
 */
#include "host/audio/silent_audio_output.h"

#include <algorithm>

namespace shelfwise {
namespace {

/// A long run must not grow without end.
constexpr size_t kHistoryLength = 1000;

}  // namespace

int SilentAudioOutput::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(history, clip, &Playback::clip));
}

AudioOutput::PlaybackId SilentAudioOutput::Play(const AudioClipPtr& clip, Options options) {
  // At 1000 entries the oldest makes room, so `TimesPlayed` counts only among the latest 1000.
  if (history.size() == kHistoryLength) history.pop_front();
  history.push_back({.id = ++lastId, .clip = clip->name, .options = options});
  return lastId;
}

void SilentAudioOutput::SetGain(PlaybackId id, float gain) {
  if (Playback* playback = Find(id)) playback->options.gain = gain;
}

void SilentAudioOutput::SetPaused(PlaybackId id, bool paused) {
  if (Playback* playback = Find(id)) playback->paused = paused;
}

void SilentAudioOutput::Stop(PlaybackId id) {
  // The entry stays, so a stopped playback still counts as played.
  if (Playback* playback = Find(id)) playback->stopped = true;
}

SilentAudioOutput::Playback* SilentAudioOutput::Find(PlaybackId id) {
  const auto found = std::ranges::find(history, id, &Playback::id);
  return found == history.end() ? nullptr : &*found;
}

}  // namespace shelfwise
