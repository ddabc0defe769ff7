/*
 * Checks tweens by letting a worked-out time pass and then reading the object's transform. Moves
 * are linear, so an expected position is plain proportion. Each test gets one object at the origin
 * and a counter that its callbacks raise. Curves are checked alone, without an engine.
 */
#include "engine/tween.h"

#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

struct TweenTest : EngineTest {
  float X() const { return object.LocalPosition().x; }
  Tween MoveTo(float x, float seconds) { return tween::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
  Callback<> Count() {
    return {kNoOwner, [this] { ++calls; }};
  }

  SceneObject& object = NewObject();
  int calls = 0;
};

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCompletesOnce) {
  MoveTo(10, 1).SetDelay(0.5F).OnComplete(Count());
  Wait(0.25);
  object.SetLocalPosition({2, 0, 0});
  Wait(0.75);
  // One second has passed, half of it delay, so the move is halfway from 2 to 10.
  EXPECT_NEAR(X(), 6, 1e-3);
  Wait(1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyosAndPunchesEndWhereTheyBegan) {
  MoveTo(4, 0.5F).SetLoops(2, LoopType::Yoyo);
  tween::PunchScale(object, Vec3(-0.2F), 0.2F, 10, 0);
  Wait(0.05);
  EXPECT_NEAR(object.LocalScale().x, 0.8F, 1e-3);
  Wait(0.7);
  // At 0.75 s the second loop is halfway back from 4.
  EXPECT_NEAR(X(), 2, 1e-3);
  Wait(0.5);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceRunsInOrderOnItsOwnTimeBaseAndLoops) {
  // With scaled time frozen, only SetRealTime lets the sequence move.
  Clock::SetTimeScale(0);
  const Tween loop = Sequence(object)
                         .Append(MoveTo(2, 0.5F))
                         .Join(tween::Scale(object, 3, 0.25F))
                         .AppendInterval(0.5F)
                         .AppendCallback(Count())
                         .Append(MoveTo(0, 1))
                         .SetLoops(kLoopForever)
                         .SetRealTime();
  Wait(0.75);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(object.LocalScale().x, 3);
  EXPECT_EQ(calls, 0);
  // Each round lasts 0.5 + 0.5 + 1 = 2 s. At 3.5 s the second round is 1.5 s in, halfway from 2
  // back to 0, with callbacks at 1 s and 3 s.
  Wait(2.75);
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_EQ(calls, 2);

  loop.Kill();
  Wait(2);
  EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenFromItsOwnCallback) {
  const Tween tween = MoveTo(1, 1).OnUpdate({kNoOwner, [this] { object.Destroy(); }}).OnComplete(Count());
  Wait(2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls, 0);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  const Curve curve{{0, 0}, {0.1F, 1}, {1, 1}, {2, 0}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 1);
  EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).Evaluate(0.5F), 1);
}

}  // namespace
}  // namespace shelfwise
