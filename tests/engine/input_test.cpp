/*
 * Checks when presses, moves and releases are turned into finger events. Each event is noted with
 * its frame and x, so "down@1:10" is a touch in frame 1 at 10.
 */
#include "engine/input.h"

#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

struct InputTest : EngineTest {
  InputTest() {
    Input::OnFingerDown().Subscribe(kNoOwner, [this](const Finger& finger) { Note("down", finger); });
    Input::OnFingerUp().Subscribe(kNoOwner, [this](const Finger& f) { Note(f.cancelled ? "cancel" : "up", f); });
  }
  void Note(const char* what, const Finger& finger) {
    seen += fmt::format("{}@{}:{} ", what, Clock::Frame(), finger.position.x);
  }
  std::string seen;
};

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeenToTouchAndLift) {
  // Both taps are queued before any frame runs. Each touch and lift then takes a frame of its own,
  // and the move from 10 to 15 shows by the lift.
  for (const float x : {10.0F, 30.0F}) {
    Input::Press(0, {x, 0});
    Input::Move(0, {x + 5, 0});
    Input::Release(0);
  }
  Frames(5);
  EXPECT_EQ(seen, "down@1:10 up@2:15 down@3:30 up@4:35 ");
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, LosingFocusCancelsAFingerAndItsLateReleaseIsIgnored) {
  Input::Press(0, {10, 0});
  Frames();
  player->SetFocused(false);
  // The cancel has already ended this finger, so the release must not add an "up".
  Input::Release(0);
  Frames(3);
  EXPECT_EQ(seen, "down@1:10 cancel@2:10 ");
}

TEST_F(InputTest, WhatIsReportedInTheBackgroundDoesNotActOnTheReturn) {
  // Input that arrives during the pause is dropped, not kept for the first frame afterwards.
  player->SetPaused(true);
  Input::Press(0, {10, 0});
  Input::Release(0);
  Input::PressKey(Key::Escape);
  player->SetPaused(false);
  Frames();
  EXPECT_FALSE(Input::KeyDown(Key::Escape));
  EXPECT_EQ(seen, "");
}

}  // namespace
}  // namespace shelfwise
