/*
 * Checks when animations start, how long they take and how often they call back, by counting
 * frames of a sixtieth of a second. Most tests share one callback that raises a counter, and a
 * helper that runs frames until it is raised. Single animations come first, then the objects,
 * sequences and timelines that play them.
 */
#include "engine/interface/opacity_group.h"
#include "tests/support/engine_test.h"
#include "toolkit/animation/simple_anim_fade.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "toolkit/animation/simple_anim_sequence_runner.h"
#include "toolkit/animation/simple_anim_slide_relative.h"
#include "toolkit/animation/simple_anim_timeline.h"

namespace shelfwise {
namespace {

class AnimationTest : public EngineTest {
 protected:
  /// An animation on an object of its own that waits to be asked.
  template <class T>
  static T& NewAnim() {
    SceneObject& object = NewObject();
    T& anim = object.Add<T>();
    // Keeps the animation from starting by itself, so that a test decides when it plays.
    anim.triggerAnim = TimeTriggerAnim::NotSet;
    object.Add<SimpleAnimObject>();
    return anim;
  }
  static float ScaleOf(const Component& anim) { return anim.Object().LocalScale().x; }

  int FramesUntilCalledBack() {
    int frames = 0;
    // The counter is tested before each frame, so a callback made during the request itself gives
    // 0. One that never comes gives 200 instead of an endless loop.
    for (; ended == 0 && frames < 200; ++frames) Frames();
    ended = 0;
    return frames;
  }

  int ended = 0;
  const Callback<> onEnd{kNoOwner, [this] { ++ended; }};
};

TEST_F(AnimationTest, ByDefaultAnObjectStartsHiddenAndShowsItself) {
  const auto& anim = NewObject().Add<SimpleAnimScale>();
  EXPECT_EQ(ScaleOf(anim), 0);
  // These are 21 frames, and the next wait adds 3, so the default length ends by frame 24.
  Wait(0.35);
  EXPECT_LT(ScaleOf(anim), 1);
  Wait(0.05);
  EXPECT_EQ(ScaleOf(anim), 1);
}

TEST_F(AnimationTest, EachKindHasItsOwnRuleForTheLengthOfAHide) {
  struct Case {
    SimpleAnimBase& anim;
    float duration;
    float hideDuration;
    int frames;
  };
  // At 60 frames a second, a scale with -1 hides in its own 0.5 seconds, 30 frames, and with 0 at
  // once. A slide turns 0 into a tenth of a second, 6 frames, but follows a length of 1 for 60.
  // The fade takes 6 frames although 1 is given, and the relative slide keeps to its own 30.
  const Case cases[] = {
      {NewAnim<SimpleAnimScale>(), 0.5F, -1, 30}, {NewAnim<SimpleAnimScale>(), 0.5F, 0, 0},
      {NewAnim<SimpleAnimSlide>(), 0.5F, 0, 6},   {NewAnim<SimpleAnimSlide>(), 0.5F, 1, 60},
      {NewAnim<SimpleAnimFade>(), 0, 1, 6},       {NewAnim<SimpleAnimSlideRelative>(), 0.5F, 1, 30},
  };
  for (const Case& test : cases) {
    test.anim.timeDuration = test.duration;
    test.anim.hideAnimDuration = test.hideDuration;
    test.anim.Hide(onEnd);
    EXPECT_EQ(FramesUntilCalledBack(), test.frames) << "case " << &test - cases;
  }
}

TEST_F(AnimationTest, ARelativeSlideWaitsOutItsDelayAtTheStartAndCanIgnoreAPause) {
  SceneObject& object = NewObject();
  // Inactive while its fields are set, so the animation begins with them when the object is
  // switched on.
  object.SetActive(false);
  auto& rect = object.Add<RectTransform>();
  rect.SetAnchoredPosition({100, 50});
  auto& slide = object.Add<SimpleAnimSlideRelative>();
  slide.posStart = {0, -300};
  slide.timeDelay = 0.5F;
  slide.timeDuration = 0;
  slide.ignoreTimeScale = true;
  // With scaled time at a standstill, only an animation that ignores the scale can get through its
  // delay.
  Clock::SetTimeScale(0);
  object.SetActive(true);
  Wait(0.45);
  // The start is an offset from the resting place: 50 - 300 = -250. These 27 frames lie within the
  // delay of 30. After 36 it is over, and a duration of 0 puts the object at its goal directly.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, -250));
  Wait(0.15);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 50));
}

TEST_F(AnimationTest, AnObjectCallsBackOnceForEachEnabledAnimation) {
  SceneObject& object = NewObject();
  object.Add<SimpleAnimScale>();
  object.Add<SimpleAnimFade>();
  object.Add<SimpleAnimSlide>().SetEnabled(false);
  object.Add<SimpleAnimObject>().Show(onEnd, true);
  // Two of the three animations are enabled, and both call back within the request, before any
  // frame has run.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(object.Get<OpacityGroup>()->Alpha(), 1);

  auto& empty = NewObject("Card").Add<SimpleAnimObject>();
  empty.Hide(onEnd);
  // Having nothing to play still calls back, so a caller that waits for the end is not left
  // hanging.
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(log.errors.at(0), "Card Hide failed, there is no Simple Anim component");
  EXPECT_THROW(empty.TimeDuration(), NullReferenceError);
}

TEST_F(AnimationTest, OnlyWaitsSpaceASequenceAndItsLastStepCallsBack) {
  auto& first = NewAnim<SimpleAnimScale>();
  auto& last = NewAnim<SimpleAnimScale>();
  auto& runner = NewAnim<SimpleAnimSequenceRunner>();
  // The first step does not hold up the next; only the wait does, by 0.2 seconds or 12 frames.
  runner.showSequences = {{.targetObject = first.Object().Get<SimpleAnimObject>()},
                          {.sequenceType = SimpleAnimSequence::Type::Wait, .waitDuration = 0.2F},
                          {.targetObject = last.Object().Get<SimpleAnimObject>()}};
  runner.Show(onEnd);
  Frames(10);
  EXPECT_GT(ScaleOf(first), 0);
  EXPECT_EQ(ScaleOf(last), 0);
  // The wait of 12 frames and at most 24 for the last scale, less the 10 already run, make 26. The
  // end of the first step would have come far sooner.
  EXPECT_NEAR(FramesUntilCalledBack(), 25, 1);

  first.Hide(true);
  runner.Object().SetActive(false);
  // On an inactive object the runner calls back at once and leaves its steps unplayed, so the
  // first scale stays at 0.
  runner.Show(onEnd, true);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ScaleOf(first), 0);
}

TEST_F(AnimationTest, ATimelinePlaysInFullEveryTimeEvenWhenAskedToJump) {
  auto& target = NewAnim<SimpleAnimScale>();
  SceneObject& object = Scenes::Active().Root().BuildChild("Timeline", [&](SceneObject& root) {
    auto& anim = root.Add<SimpleAnimTimeline>();
    anim.triggerAnim = TimeTriggerAnim::NotSet;
    anim.showTimeline = root.Add<TimelinePlayer>();
    // The clip ends 1.5 seconds after the start, which is 90 frames.
    anim.showTimeline->tracks = {{.binding = target, .clips = {{.start = 0.5F, .duration = 1}}}};
  });
  for (const bool immediately : {false, true}) {
    target.Hide(true);
    object.Get<SimpleAnimTimeline>()->Show(onEnd, immediately);
    Wait(0.45);
    EXPECT_EQ(ScaleOf(target), 0);
    // With the 27 frames of the wait above this makes the full 90, in both passes.
    EXPECT_EQ(FramesUntilCalledBack(), 63);
    EXPECT_GT(ScaleOf(target), 0.99F);
    Frames(2);
  }
  // The target has taken over the clip's length in place of its own.
  EXPECT_EQ(target.TimeDuration(), 1);
  // One line only, because just the second pass asks to jump.
  EXPECT_EQ(log.errors, std::vector<std::string>{"SimpleAnimTimeline does not support show immediately."});
}

}  // namespace
}  // namespace shelfwise
