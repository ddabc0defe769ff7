/*
 * Runs coroutine tasks on a component and checks when their waits end, what cancels them and how
 * failures show. Worker supplies the tasks and records how far they got, and each test starts
 * some, steps the frames and reads the task handle or the worker. The counts rest on 60 frames a
 * second, so a wait of 0.5 seconds takes 30 frames.
 */
#include "engine/task.h"

#include "engine/play_clock.h"
#include "engine/tween.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

struct Worker : Component {
  Task<int> Answer(double seconds, bool realTime = false) {
    co_await Seconds(seconds, realTime);
    ++steps;
    co_return 42;
  }
  Task<> Play(double seconds) {
    co_await PlaySeconds(seconds);
    ++steps;
  }
  // Taken by value, so the coroutine keeps its own handle for as long as it waits.
  Task<> Await(Task<int> other) {
    answer = co_await other;
    ++steps;
  }
  Task<> Nested() { answer = co_await Answer(1); }
  Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Task<> SwitchSelfOff() {
    co_await NextFrame();
    Object().SetActive(false);
    ++steps;
    co_await NextFrame();
    ++steps;
  }
  // co_await binds more tightly than the conditional, so the tween's result chooses between 1 and
  // -1.
  Task<> Follow(Tween tween) { answer = co_await tween ? 1 : -1; }
  Task<> Until(const bool* flag) {
    // Only the pointer is captured, so the flag must outlive the wait.
    co_await WaitUntil([flag] { return *flag; });
    ++steps;
  }

  // Counts the waits that a task got past. A task cancelled while waiting adds nothing.
  int steps = 0;
  int answer = 0;
};

struct TaskTest : EngineTest {
  Worker& worker = NewObject().Add<Worker>();
};

TEST_F(TaskTest, GameWaitsStopWithGameTimeAndRealWaitsDoNot) {
  const auto game = worker.Answer(0.5);
  const auto real = worker.Answer(0.5, true);
  Clock::SetTimeScale(0);
  Frames(29);
  EXPECT_TRUE(real.IsRunning());
  Frames();
  EXPECT_EQ(real.Result(), 42);
  EXPECT_TRUE(game.IsRunning());

  Clock::SetTimeScale(1);
  // None of the 30 stopped frames counted for the game wait, so it needs a full 30 now.
  Frames(30);
  EXPECT_FALSE(game.IsRunning());
}

TEST_F(TaskTest, PlayWaitsStandUnderACoverAndGameWaitsDoNot) {
  bool covered = false;
  PlayClock::Cover() = {kNoOwner, [&covered] { return covered; }};
  const auto play = worker.Play(0.5);
  const auto game = worker.Answer(0.5);
  Frames(15);
  covered = true;
  const double playTime = PlayClock::Time();
  Frames(60);
  EXPECT_EQ(PlayClock::Time(), playTime);
  EXPECT_EQ(PlayClock::Delta(), 0);
  EXPECT_EQ(PlayClock::FixedDelta(), 0);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_TRUE(play.IsRunning());

  covered = false;
  // 15 frames had passed before the cover came, so 15 of the 30 remain: after 14 the task still
  // runs, and one more ends it.
  Frames(14);
  EXPECT_TRUE(play.IsRunning());
  Frames();
  EXPECT_FALSE(play.IsRunning());
  EXPECT_EQ(PlayClock::FixedDelta(), Clock::kFixedDelta);
}

TEST_F(TaskTest, AChainOfTasksEndsInTheFrameOfItsLastWait) {
  worker.Nested();
  // Answer(1) alone takes these 60 frames, so handing its result to the outer task must not cost
  // another.
  Frames(60);
  EXPECT_EQ(worker.answer, 42);
}

TEST_F(TaskTest, AnOwnerDestroyedInAWaitCancelsItsTaskAndWhoeverAwaitsIt) {
  auto& doomed = NewObject().Add<Worker>();
  const auto inner = doomed.Answer(1);
  const auto outer = worker.Await(inner);
  const auto all = WhenAll({inner, worker.Answer(0.1)});
  doomed.Object().Destroy();
  Wait(2);
  EXPECT_TRUE(inner.WasCancelled());
  EXPECT_TRUE(outer.WasCancelled());
  // WhenAll takes a cancelled member as ended, whereas a task awaiting it directly is cancelled
  // with it.
  EXPECT_FALSE(all.IsRunning() || all.WasCancelled());
  EXPECT_EQ(worker.answer, 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TaskTest, DeactivationStopsRoutinesWithWhatTheyAwaitButNotTasks) {
  const auto routine = worker.StartRoutine(worker.Nested());
  const auto task = worker.Answer(1);
  worker.Object().SetActive(false);
  Wait(2);
  EXPECT_TRUE(routine.WasCancelled());
  EXPECT_EQ(task.Result(), 42);
  // The one step comes from the task. Had the Answer inside the routine gone on, there would be
  // two.
  EXPECT_EQ(worker.steps, 1);
}

TEST_F(TaskTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  worker.StartRoutine(worker.SwitchSelfOff());
  Frames(5);
  // The step right after SetActive(false) still counts, but the wait that follows never returns.
  EXPECT_EQ(worker.steps, 1);
}

TEST_F(TaskTest, AnExceptionIsLoggedOnceAndEndsTheTask) {
  const auto task = worker.Fail();
  Frames(3);
  EXPECT_TRUE(task.WasCancelled());
  EXPECT_THAT(log.exceptions, testing::ElementsAre("broken"));
}

TEST_F(TaskTest, AConditionThatHoldsAlreadyCostsNoFrame) {
  bool flag = false;
  worker.Until(&flag);
  Frames(3);
  flag = true;
  worker.Until(&flag);
  // The second call finds its condition true and adds its step before it returns. The first is
  // still waiting and needs the next frame.
  EXPECT_EQ(worker.steps, 1);
  Frames();
  EXPECT_EQ(worker.steps, 2);
}

TEST_F(TaskTest, AnAwaitedTweenTellsWhetherItCompleted) {
  worker.Follow(tween::Move(worker.Object(), {1, 0, 0}, 0.5F));
  Frames(30);
  EXPECT_EQ(worker.answer, 1);

  SceneObject& doomed = NewObject();
  worker.Follow(tween::Move(doomed, {1, 0, 0}, 0.5F));
  doomed.Destroy();
  Frames(2);
  // The tween lost its object before it was done, so awaiting it yields false rather than
  // cancelling the task.
  EXPECT_EQ(worker.answer, -1);
}

}  // namespace
}  // namespace shelfwise
