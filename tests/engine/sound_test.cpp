/*
 * Renders sound recipes to samples and measures them: loudness, pitch, length and how well the end
 * meets the beginning. Render reduces the synthesized stereo to one channel, on which Peak and
 * FrequencyBetween then work. One test goes through the shipped sounds, while the others write
 * short tunes whose notes and times are known, or recipes that must be refused.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/resources.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using SoundTest = EngineTest;

constexpr float kRate = 22050;

/// The left channel, from -1 to 1.
std::vector<float> Render(const AudioClip& clip) {
  const std::vector<int16_t> both = Synthesize(clip.recipe, kRate);
  std::vector<float> left;
  // The channels are interleaved, so stepping by their number picks the left one. Dividing by
  // 32768 maps the 16-bit range to -1 up to just under 1.
  for (size_t i = 0; i < both.size(); i += kSoundChannels) left.push_back(static_cast<float>(both[i]) / 32768);
  return left;
}

float Peak(const std::vector<float>& samples) {
  // Negating the lowest sample lets a deep trough count as much as a high crest. There must be at
  // least one sample.
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// In hertz, from the zero crossings between two times.
float FrequencyBetween(const std::vector<float>& samples, float from, float to) {
  int rises = 0;
  for (auto i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i) {
    // A simple tone rises through zero once per period. The next sample is read too, so `to` must
    // lie before the end of the sound.
    if (samples[i] <= 0 && samples[i + 1] > 0) ++rises;
  }
  return static_cast<float>(rises) / (to - from);
}

TEST_F(SoundTest, EveryShippedSoundIsAudibleUnclippedAndEndsWhereItBegins) {
  for (const std::string folder : {"Sounds/Sfx", "Sounds/Sfx/Combo", "Sounds/Bgm"}) {
    const std::vector<std::string> names = Resources::List(folder);
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const AudioClipPtr clip = AudioClip::Load(folder + "/" + name);
      ASSERT_TRUE(clip);
      const std::vector<float> samples = Render(*clip);
      EXPECT_GT(Peak(samples), 0.1F);
      EXPECT_LT(Peak(samples), 0.7F) << "It leaves no room for the music or another effect";
      // A jump between the last sample and the first would click when the sound repeats.
      EXPECT_NEAR(samples.back(), samples.front(), 0.003F);
      if (folder == "Sounds/Bgm") {
        EXPECT_GE(clip->recipe.loop, 30);
      } else {
        EXPECT_NEAR(samples.back(), 0, 0.001F);
        EXPECT_LT(clip->Length(), 3.5F);
      }
    }
  }
}

TEST_F(SoundTest, NotesSoundAtTheirPitchAndTime) {
  assets.Write("Sounds/Instruments/sine.json", R"({"partials": [[1, 1, 0]], "release": 0.01})");
  assets.Write("tune.json",
               R"({"tracks": [{"instrument": "sine", "step": 0.5, "notes": ["A4:2 - |", "Bb5:2 A3>A5:2"]}]})");
  const std::vector<float> samples = Render(*AudioClip::Load("tune"));
  // Two steps of 0.5 seconds fill the first second with A4, and the rest after it lasts until 1.5.
  // The bar line takes no time.
  EXPECT_NEAR(FrequencyBetween(samples, 0, 1), 440, 2);
  EXPECT_EQ(FrequencyBetween(samples, 1.1F, 1.4F), 0);
  EXPECT_NEAR(FrequencyBetween(samples, 1.5F, 2.5F), 932, 2);
  // The slide from A3 to A5 runs from 2.5 to 3.5 seconds and passes A4 halfway, at 3. In a window
  // of 0.1 seconds one crossing more or less shifts the result by 10 hertz, hence the wider
  // margin.
  EXPECT_NEAR(FrequencyBetween(samples, 2.95F, 3.05F), 440, 15);
}

TEST_F(SoundTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
  assets.Write("loop.json", R"({"loop": 1, "tracks": [{"instrument": "flute", "step": 0.75, "notes": "- A4"}]})");
  const std::vector<float> samples = Render(*AudioClip::Load("loop"));
  EXPECT_EQ(samples.size(), static_cast<size_t>(kRate));
  // The note starts at 0.75 and lasts 0.75 seconds, so its last 0.5 seconds run past the end of
  // the loop and are mixed into its start.
  EXPECT_NEAR(FrequencyBetween(samples, 0, 0.4F), 440, 5);
}

TEST_F(SoundTest, AMalformedRecipeIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("instrument": "bell", "step": 1, "notes": "C4 H4")", "\"H4\" is not a note"},
      {R"("instrument": "bell", "step": 1, "notes": "C4:-1")", "\"-1\" is not a number of steps"},
      {R"("instrument": "bell", "step": 0, "notes": "C4")", "step is 0"},
      {R"("instrument": "bell", "step": 1, "notes": "C4:1e9")", "lasts longer"},
      {R"("instrument": "kazoo", "step": 1, "notes": "C4")", "no instrument \"kazoo\""},
  };
  for (const auto& [track, reason] : cases) {
    Restart();
    // Doubled braces stand for single ones in the format, so the track's members end up inside one
    // object in the array.
    assets.Write("bad.json", fmt::format(R"({{"tracks": [{{{}}}]}})", track));
    EXPECT_FALSE(AudioClip::Load("bad"));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace shelfwise
