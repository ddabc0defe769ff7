/*
 * Opens the audio output under a chosen SDL driver and compares it with the mixer's own state.
 * Sounds are synthesised in the background, so the tests change, stop or abandon them before they
 * can be heard.
 */
#include "host/audio/sdl_audio_output.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "host/audio/silent_audio_output.h"

namespace shelfwise {
namespace {

constexpr int kAllChannels = -1;

AudioClipPtr Beep() {
  const SoundRecipe::Track track{.instrument = {.partials = {{}}}, .notes = ParseScore("A4", 0, 0.2F)};
  return std::make_shared<const AudioClip>(AudioClip{"beep", {.tracks = {track}}});
}

std::unique_ptr<AudioOutput> OpenWithDriver(const char* driver) {
  // Set before opening, since SDL reads it when its audio starts; the 1 replaces the value an
  // earlier test left.
  setenv("SDL_AUDIODRIVER", driver, 1);
  return OpenAudioOutput();
}

TEST(SdlAudioOutput, AMachineWithNoDeviceIsSilent) {
  EXPECT_TRUE(dynamic_cast<SilentAudioOutput*>(OpenWithDriver("none").get()));
}

TEST(SdlAudioOutput, ASoundStartsOnceSynthesisedWithWhatWasAskedMeanwhile) {
  const auto output = OpenWithDriver("dummy");
  ASSERT_FALSE(dynamic_cast<SilentAudioOutput*>(output.get()));
  const AudioClipPtr clip = Beep();
  // Stopped straight away, perhaps before it is made. Were it to start later, the count below
  // would be 2.
  output->Stop(output->Play(clip, {.loop = true}));
  const auto id = output->Play(clip, {.loop = true});
  output->SetGain(id, 0.5F);
  output->SetPaused(id, true);

  while (Mix_Playing(kAllChannels) == 0) std::this_thread::yield();
  output->Prepare(clip);  // Waits for the lock that the starting thread still holds.
  EXPECT_EQ(Mix_Playing(kAllChannels), 1);
  // The mixer counts a paused channel as playing, which is why the wait above can end.
  EXPECT_TRUE(Mix_Paused(0));
  // A volume of -1 only asks. A gain of 0.5 gives 64 out of 128.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  output->Stop(id);
  EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST(SdlAudioOutput, ClipsAndTheOutputMayGoWhileSoundsAreStillBeingMade) {
  const auto output = OpenWithDriver("dummy");
  for (int i = 0; i < 100; ++i) {
    // The test keeps no clip of its own. Of the 100 sounds 50 are stopped, and the rest are left
    // to the output's destruction.
    const auto id = output->Play(Beep(), {});
    if (i % 2 == 0) output->Stop(id);
  }
}

}  // namespace
}  // namespace shelfwise
