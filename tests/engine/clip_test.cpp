/*
 * Checks how clips are read, sampled and played on an object. Each test writes a clip as JSON,
 * loads it through Resources, and samples it directly or plays it on the fixture's object while
 * time passes.
 */
#include "engine/graphics/clip_player.h"
#include "engine/resources.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

class ClipTest : public EngineTest {
 protected:
  // Returns null when the clip is refused, which the last test relies on.
  const Clip* Author(const std::string& name, std::string_view json) {
    assets.Write(name + ".json", json);
    return Resources::Load<Clip>(name);
  }

  // Must be declared before clips, whose initializer adds the player to this object.
  SceneObject& object = NewObject();
  ClipPlayer& clips = object.Add<ClipPlayer>();
};

TEST_F(ClipTest, TheCurveMeetsItsKeysAndNeverOvershoots) {
  // A steep rise to 1.9 and then a nearly flat stretch would carry a plain smooth curve above 2.
  // The samples run to 1.3, past the last key.
  const Clip* clip = Author("clip", R"({"scale": [[0, 1], [0.1, 1.9], [1, 2], [1.2, 0]]})");
  EXPECT_FLOAT_EQ(clip->Sample(0.1F).scale.y, 1.9F);
  for (int step = 0; step <= 130; ++step) {
    const float scale = clip->Sample(static_cast<float>(step) / 100).scale.x;
    EXPECT_THAT(scale, testing::AllOf(testing::Ge(0), testing::Le(2.0001F)));
  }
}

TEST_F(ClipTest, ClipsNeverDriftFromTheRestPose) {
  const Clip* hop = Author("hop", R"({"loop": true, "linear": true, "position": [[0, 0], [1, 0, 1, 0]]})");
  const Clip* shrink = Author("shrink", R"({"scale": [[0, 1], [0.2, 0]]})");
  object.SetLocalPosition({1, 2, 3});
  object.SetLocalScale(Vec3(2));
  clips.Play(hop);
  Wait(1.5);
  // Half way through its second loop the hop adds 0.5 to the resting height of 2.
  EXPECT_NEAR(object.LocalPosition().y, 2.5F, 0.02F);

  clips.Play(shrink);
  // The hop has already been replaced, so stopping it must not stop the shrink.
  clips.Stop(hop);
  EXPECT_TRUE(clips.IsPlaying(shrink));
  Wait(0.3);
  EXPECT_FALSE(clips.IsPlaying());
  EXPECT_EQ(object.LocalScale(), Vec3(0)) << "the last pose is held";

  clips.Stop();
  EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(ClipTest, MalformedClipsAreRefused) {
  EXPECT_EQ(Author("short", R"({"scale": [[0]]})"), nullptr);
  // Two keys at the same time are refused, so times must strictly rise.
  EXPECT_EQ(Author("backward", R"({"scale": [[1, 1], [1, 2]]})"), nullptr);
}

}  // namespace
}  // namespace shelfwise
