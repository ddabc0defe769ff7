#include "host/audio/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <mutex>
#include <thread>

#include "engine/audio/synthesizer.h"
#include "host/audio/silent_audio_output.h"

namespace shelfwise {
namespace {

constexpr int kSampleRate = 44100;
/// About 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 32;

/// Each clip is synthesised on a thread of its own, so that the music holds up neither a frame nor a tap sound. A
/// playback whose samples are not ready takes its mixer channel at once and is started by that thread.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() { Mix_AllocateChannels(kMixerChannels); }

  ~SdlAudioOutput() override {
    for (Rendering& rendering : renderings) rendering.worker.join();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Prepare(const AudioClipPtr& clip) override {
    const std::scoped_lock lock(mutex);
    RenderingOf(clip, 1);
  }

  PlaybackId Play(const AudioClipPtr& clip, Options options) override {
    const std::scoped_lock lock(mutex);
    ReleaseUnused();
    const PlaybackId id = ++lastId;
    const auto channel = std::ranges::find(channels, nullptr, &Channel::rendering);
    if (channel == channels.end()) return id;  // One more sound would not be heard among so many.

    *channel = {.id = id, .rendering = &RenderingOf(clip, options.pitch), .options = options};
    if (channel->rendering->ready) Start(*channel);
    return id;
  }

  void SetGain(PlaybackId id, float gain) override {
    Change(id, [&](Channel& channel) {
      channel.options.gain = gain;
      Apply(channel);
    });
  }

  void SetPaused(PlaybackId id, bool paused) override {
    Change(id, [&](Channel& channel) {
      channel.paused = paused;
      Apply(channel);
    });
  }

  void Stop(PlaybackId id) override {
    Change(id, [&](Channel& channel) {
      Mix_HaltChannel(IndexOf(channel));
      channel = {};
    });
  }

 private:
  /// The samples of one clip at one pitch.
  struct Rendering {
    std::weak_ptr<const AudioClip> clip;
    float pitch = 1;
    bool ready = false;
    std::vector<int16_t> samples;
    Mix_Chunk chunk{};
    std::jthread worker;
  };

  /// Free while it has no rendering.
  struct Channel {
    PlaybackId id = 0;
    Rendering* rendering = nullptr;
    Options options;
    bool paused = false;
  };

  template <class Edit>
  void Change(PlaybackId id, Edit edit) {
    const std::scoped_lock lock(mutex);
    const auto channel = std::ranges::find(channels, id, &Channel::id);
    if (channel != channels.end()) edit(*channel);
  }

  /// Runs on the rendering's thread.
  void Render(Rendering& rendering, const AudioClip& clip) {
    // Samples made for a lower rate than the device's sound higher.
    std::vector<int16_t> samples = Synthesize(clip.recipe, kSampleRate / rendering.pitch);

    const std::scoped_lock lock(mutex);
    rendering.samples = std::move(samples);
    rendering.chunk = {.abuf = reinterpret_cast<Uint8*>(rendering.samples.data()),
                       .alen = static_cast<Uint32>(rendering.samples.size() * sizeof(int16_t)),
                       .volume = MIX_MAX_VOLUME};
    rendering.ready = true;
    for (Channel& channel : channels) {
      if (channel.rendering == &rendering) Start(channel);
    }
  }

  // The operations below expect the mutex to be held.

  Rendering& RenderingOf(const AudioClipPtr& clip, float pitch) {
    for (Rendering& rendering : renderings) {
      if (rendering.clip.lock() == clip && rendering.pitch == pitch) return rendering;
    }
    Rendering& rendering = renderings.emplace_back(Rendering{.clip = clip, .pitch = pitch});
    rendering.worker = std::jthread([this, &rendering, clip] { Render(rendering, *clip); });
    return rendering;
  }

  /// Frees the channels that have played out, then the samples of clips that nobody holds or hears any more.
  void ReleaseUnused() {
    for (Channel& channel : channels) {
      if (channel.rendering && channel.rendering->ready && !Mix_Playing(IndexOf(channel))) channel = {};
    }
    renderings.remove_if([&](const Rendering& rendering) {
      return rendering.clip.expired() && std::ranges::count(channels, &rendering, &Channel::rendering) == 0;
    });
  }

  void Start(Channel& channel) {
    constexpr int kForever = -1;
    Apply(channel);  // Before, so that the first samples have the right volume.
    Mix_PlayChannel(IndexOf(channel), &channel.rendering->chunk, channel.options.loop ? kForever : 0);
    Apply(channel);  // And after, because starting a channel unpauses it.
  }

  void Apply(const Channel& channel) {
    const int index = IndexOf(channel);
    Mix_Volume(index, static_cast<int>(std::lround(channel.options.gain * MIX_MAX_VOLUME)));
    if (channel.paused) {
      Mix_Pause(index);
    } else {
      Mix_Resume(index);
    }
  }

  int IndexOf(const Channel& channel) const { return static_cast<int>(&channel - channels.data()); }

  /// Guards the members below and every call to the mixer.
  std::mutex mutex;
  std::array<Channel, kMixerChannels> channels;
  std::list<Rendering> renderings;
  PlaybackId lastId = 0;
};

[[maybe_unused]] void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card ALSA prints a page of complaints, though silence is no error here. The library is looked up and
/// not linked, because a machine may do without it; it stays loaded so that it keeps the handler.
void QuietenAlsa() {
#ifdef __LINUX__
  using Handler = decltype(&IgnoreComplaint);
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) return;
  const auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreComplaint);
#endif
}

bool OpenDevice() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed, so SDL converts for a device that wants another.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  if (OpenDevice()) return std::make_unique<SdlAudioOutput>();
  return std::make_unique<SilentAudioOutput>();
}

}  // namespace shelfwise
