/*
 * Plays sounds through AudioManager into a SilentAudioOutput and checks what was recorded. The
 * fixture provides the output before a test body first asks for the manager. A test then calls the
 * manager, or a widget that drives it, and reads the newest playback's options and its paused and
 * stopped flags. Volumes are stored in Preferences, so some tests write or read those keys as
 * well.
 */
#include "toolkit/audio/audio_manager.h"

#include "engine/interface/button.h"
#include "engine/interface/slider.h"
#include "engine/interface/toggle.h"
#include "engine/preferences.h"
#include "engine/service.h"
#include "engine/template.h"
#include "host/audio/silent_audio_output.h"
#include "tests/support/engine_test.h"
#include "toolkit/audio/audio_setting.h"
#include "toolkit/audio/audio_toggle.h"
#include "toolkit/audio/button_audio.h"

namespace shelfwise {
namespace {

// Gains below this, -120 dB, count as silence, so a volume of 0 need not give a gain of exactly 0.
constexpr float kSilent = 1e-6F;
/// -13.86 dB.
constexpr float kHalfVolumeGain = 0.2027F;

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() { Provide<AudioOutput>(output); }

  static AudioManager& Audio() { return AudioManager::Instance(); }
  // Something must have been played before the call, since back() on an empty history is
  // undefined.
  const SilentAudioOutput::Playback& Last() const { return output->History().back(); }

  std::shared_ptr<SilentAudioOutput> output = std::make_shared<SilentAudioOutput>();
};

TEST_F(AudioManagerTest, ANamedEffectSetsTheSourceVolumeWhichAClipThenKeeps) {
  Audio().PlaySfx("single_coin", 0.5F);
  EXPECT_FLOAT_EQ(Last().options.gain, 0.125F);
  Audio().PlaySfx(AudioClip::Load("Sounds/Sfx/match"), 0.5F);
  // The clip asks for 0.5 and plays at 0.5 x 0.5 = 0.25, because the source volume left by the
  // named effect still applies.
  EXPECT_FLOAT_EQ(Last().options.gain, 0.25F);

  Audio().PlaySfx("nam_cham", 1, false, true);
  Wait(5);
  EXPECT_TRUE(Last().options.loop);
  Audio().StopSfx();
  EXPECT_TRUE(Last().stopped);
}

TEST_F(AudioManagerTest, TheVeryFirstSoundsFollowTheStoredVolumes) {
  Preferences::SetFloat("SFX_VOLUME", 0);
  Preferences::SetFloat("BGM_VOLUME", 0.5F);
  Audio().PlayButtonTapSfx();
  EXPECT_LT(Last().options.gain, kSilent);
  Audio().PlayBgm("bgm", 0.1F);
  EXPECT_NEAR(Last().options.gain, 0.5F * kHalfVolumeGain, 1e-4F);
}

TEST_F(AudioManagerTest, MusicPlaysOnAcrossScenesUntilStoppedOrReplaced) {
  // The next scene builds a second manager called Copy, which has to be gone after the load,
  // leaving the first one and its music in place.
  Scenes::Register("Next", [](Scene& scene) { AudioManager::Build(scene.Root().AddChild("Copy")); });
  Audio().PlayBgm("bgm");
  Scenes::Load("Next");
  Wait(70);
  Audio().PlayBgm("bgm");
  // Asking for the music that is already playing, by name or by clip, changes its gain but does
  // not start it again.
  Audio().PlayBgm(AudioClip::Load("Sounds/Bgm/bgm"), 0.5F);
  EXPECT_EQ(Scenes::Active().Root().Find("Copy"), nullptr);
  EXPECT_EQ(output->TimesPlayed("bgm"), 1);
  EXPECT_TRUE(Last().options.loop);
  EXPECT_FLOAT_EQ(Last().options.gain, 0.5F);

  Audio().StopBgm();
  EXPECT_TRUE(Last().stopped);
  Audio().PlayBgm("bgm");
  EXPECT_FALSE(Last().stopped);
  // A name without a clip stops the current music and logs no error, unlike a missing effect.
  Audio().PlayBgm("missing");
  EXPECT_TRUE(Last().stopped);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioManagerTest, TheBackgroundPausesMusicAndDoesNotUndoTheGamesOwnPause) {
  Audio().PlayBgm("bgm");
  player->SetPaused(true);
  EXPECT_TRUE(Last().paused);
  player->SetPaused(false);
  EXPECT_FALSE(Last().paused);

  // Two pauses are in force here, the game's and the background's. Coming back lifts just the
  // second, and the music goes on when the game lifts its own.
  Audio().SetPauseBgm(true);
  player->SetPaused(true);
  player->SetPaused(false);
  EXPECT_TRUE(Last().paused);
  Audio().SetPauseBgm(false);
  EXPECT_FALSE(Last().paused);
}

TEST_F(AudioManagerTest, AMissingEffectIsReportedOnceUntilTheCacheIsCleared) {
  Audio().PlaySfx("nothing");
  Audio().PlaySfx("nothing");
  Audio().PlaySfx(std::vector<std::string>{});
  EXPECT_THAT(log.errors, testing::ElementsAre("audioclip not found Sounds/Sfx/nothing"));
  EXPECT_TRUE(output->History().empty());

  EXPECT_EQ(Audio().GetLength("match"), 0);
  Audio().CacheSfx("match");
  EXPECT_GT(Audio().GetLength("match"), 0);
  // Clearing forgets loaded clips and remembered misses alike, so the missing name below is
  // reported a second time.
  Audio().ClearCacheClip();
  EXPECT_EQ(Audio().GetLength("match"), 0);
  Audio().PlaySfx("nothing");
  EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(AudioManagerTest, VoicesHaveTheirOwnVolumeAndPitch) {
  assets.Write("Sounds/Voice/hello.json", R"({"tracks": [{"instrument": "flute", "step": 1, "notes": "C4"}]})");
  Audio().SetSfxVolume(0);
  Audio().SetVoiceVolume(0.8F);
  Audio().SetVoicePitch(2);
  Audio().PlayVoice("hello", 0.5F);
  // 0.8 x 0.5 = 0.4: the voice volume scales the call's volume, and the effect volume of 0 plays
  // no part.
  EXPECT_FLOAT_EQ(Last().options.gain, 0.4F);
  EXPECT_EQ(Last().options.pitch, 2);
  EXPECT_EQ(Audio().PlayVoice(AudioClip::Load("Sounds/Voice/hello")), Audio().GetLength("hello"));
}

TEST_F(AudioManagerTest, AToggleSilencesWhatIsPlayingAndSavesAtOnce) {
  auto& toggle = Template("Toggle", [](SceneObject& object) {
                   object.Add<Toggle>();
                   object.Add<AudioToggle>().isControlSfx = true;
                 }).Instantiate<Toggle>();
  EXPECT_TRUE(toggle.IsOn());
  Audio().PlaySfx("game_win");

  toggle.SetIsOn(false);
  Frames();
  EXPECT_LT(Last().options.gain, kSilent);
  // The fallback of -1 tells a missing key from a stored 0. Switching effects off stores the music
  // volume too, here its untouched 1.
  EXPECT_EQ(Preferences::GetFloat("SFX_VOLUME", -1), 0);
  EXPECT_EQ(Preferences::GetFloat("BGM_VOLUME", -1), 1);
  toggle.SetIsOn(true);
  Frames();
  EXPECT_EQ(Last().options.gain, 1);
}

TEST_F(AudioManagerTest, ASliderSetsTheVolumeWithoutSavingIt) {
  auto& slider = Template("Slider", [](SceneObject& object) {
                   object.Add<Slider>();
                   object.Add<AudioSetting>().isControlBgm = true;
                 }).Instantiate<Slider>();
  EXPECT_EQ(slider.Value(), 1);
  slider.SetValue(0.25F);
  EXPECT_EQ(Audio().BgmVolume(), 0.25F);
  EXPECT_EQ(Audio().SfxVolume(), 1);
  EXPECT_FALSE(Preferences::HasKey("BGM_VOLUME"));
}

TEST_F(AudioManagerTest, AButtonPlaysItsOwnSoundOrTheTap) {
  auto& button = NewObject().Add<Button>();
  auto& sound = button.Object().Add<ButtonAudio>();
  Frames();
  button.onClick.Raise();
  EXPECT_EQ(Last().clip, "sfx_button_tap");
  // The sound is looked up at the click, so one assigned after the first click is used by the
  // second.
  sound.buttonSound = AudioClip::Load("Sounds/Sfx/purchase");
  button.onClick.Raise();
  EXPECT_EQ(Last().clip, "purchase");
}

}  // namespace
}  // namespace shelfwise
