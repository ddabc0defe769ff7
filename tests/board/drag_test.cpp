/*
 * Acts out touches on the shelves and checks where a good or a door ends up after a drop, a
 * refusal, an interruption or a second finger. Play and Drag do a whole gesture, while Down, Move
 * and Up of the driver are used when something must happen with the finger still on the screen.
 * Most tests compare the shelves and the move count afterwards. ExpectAtRest is the shared check
 * that a gesture has left nothing behind.
 */
#include "board/board_debug_switches.h"
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/touch/finger_down_input.h"
#include "tests/board/event_recorder.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

class DragTest : public BoardTest {
 protected:
  // The camera's point goes through Driver::Flip so that it can be compared with, or used as, a
  // finger position of the driver.
  static Vec2 OnScreen(Vec3 world) { return Driver::Flip(Camera::Main()->WorldToScreenPoint(world)); }

  // Holds for the front row only. Besides the place of the model it checks that the good is no
  // longer drawn in the foreground, that the board is idle and that touches are on again.
  static void ExpectAtRest(Slot slot) {
    const MatchableItemBase& item = ItemAt(slot);
    EXPECT_LT(glm::distance(item.modelParent->Position(), *item.Shelf().GetItemPosition(0, slot.slot)), 1e-3);
    EXPECT_FALSE(item.CurrentRenderer()->meshRenderer->foreground);
    EXPECT_TRUE(BoardView::IsIdle());
    EXPECT_TRUE(Stage().fingerDownInput->Enabled());
  }
};

TEST_F(DragTest, ADropTakesTheWantedSlotElseTheFirstFreeOne) {
  Deal({"a b c", "_ d _", "e f g", "_ _ _"});
  Play({0, 0}, {1, 2});
  // Slot 1 of the second shelf is held by d, so b goes to slot 0, the first free one. The a before
  // it found its wanted slot 2 free.
  Play({0, 1}, {1, 1});
  EXPECT_EQ(Shelves(), Rows({"_ _ c", "b d a", "e f g", "_ _ _"}));
  EXPECT_EQ(Attempt().MoveCount, 2);
  ExpectAtRest({1, 0});
}

TEST_F(DragTest, ARefusedDropPutsTheGoodBackAndCostsNoMove) {
  Deal({"_ _ a", "b c d", "single: e", "web1: _ _ _", "lock1: _ _ _", "door: _ _ _", "_ _ _"});
  // This shelf is empty and has no blocker of its own, so the tutorial's flag is the one reason
  // for it to refuse the good.
  ShelfAt(6).blockedForTutorial = true;
  const Rows before = Shelves();
  const EventRecorder events;

  // The first three targets are the good's own slot and two points away from the shelves. The loop
  // adds a full shelf, a dispenser, a web, a lock, a door and the shelf blocked above.
  std::vector<Vec2> targets{PointOf({0, 2}), {270, 5}, {-40, PointOf({0, 0}).y}};
  for (int shelf = 1; shelf <= 6; ++shelf) targets.push_back(PointOf({shelf, 0}));
  for (const Vec2& target : targets) {
    driver->Drag(PointOf({0, 2}), target);
    ExpectAtRest({0, 2});
  }
  EXPECT_EQ(Shelves(), before);
  EXPECT_EQ(events.Count("CancelMove"), std::ssize(targets));
  EXPECT_EQ(Attempt().MoveCount, 0);
}

TEST_F(DragTest, DropAreasLeaveNoGapBetweenShelves) {
  Deal({"_ _ _", "_ _ _", "_ _ _", "_ _ _", "_ _ _", "a _ _"});
  // The drop areas of shelves 0, 1, 3 and 4 meet at this point. A step of 0.02 to either side, up
  // or down, must pick the nearest slot of the shelf on that side.
  const Vec3 corner = ShelfAt(0).Object().Position() + Vec3(0.85F, -0.1F, -0.2F);
  const std::pair<Vec3, Slot> cases[] = {{{-0.02F, 0.02F, 0}, {0, 2}},
                                         {{0.02F, 0.02F, 0}, {1, 0}},
                                         {{0.02F, -0.02F, 0}, {4, 0}},
                                         {{-0.02F, -0.02F, 0}, {3, 2}}};
  Slot from{5, 0};
  for (const auto& [offset, slot] : cases) {
    driver->Drag(PointOf(from), OnScreen(corner + offset));
    Settle();
    // The next round picks the good up where this one dropped it, so a wrong landing has to end
    // the test.
    ASSERT_EQ(Board().shelves[slot.shelf].rows[0][slot.slot], "apple") << slot.shelf;
    from = slot;
  }
}

TEST_F(DragTest, AGoodTakenFromABeltStaysUnderTheFingerAndInFront) {
  Deal({"belt1: a b _", "belt1: _ _ _", "belt1: _ _ _", "belt1: _ _ _", "belt1: _ _ _"},
       {.more = R"("_conveyorData": [{"_id": 1, "_scrollSpeed": [0.4, 0]}])"});
  const MatchableItemBase& item = ItemAt({0, 0});
  const Vec2 finger = PointOf({0, 0});
  driver->Down(finger);
  // The good need not be centred under the finger. This offset is taken at the touch and must
  // still hold after the finger has moved and the belt has run for a second.
  const Vec2 grip = OnScreen(item.Object().Position()) - finger;

  driver->Move(finger + Vec2(60, -90));
  Wait(1);
  EXPECT_LT(glm::distance(OnScreen(item.Object().Position()) - grip, finger + Vec2(60, -90)), 0.5F);
  EXPECT_TRUE(item.CurrentRenderer()->meshRenderer->foreground);

  driver->Move({270, 5});
  driver->Up();
  Wait(1);
  // The slot has moved with the belt in the meantime. ExpectAtRest asks the shelf for its present
  // position, so the good must have returned to where the slot is now.
  ExpectAtRest({0, 0});
}

TEST_F(DragTest, ASecondFingerNeitherTakesNorDrops) {
  Deal({"a b _", "_ _ _", "door: _ _ _"});
  driver->Down(PointOf({0, 0}));
  // The second finger tries a good and then a door while the first still holds a. Neither may be
  // taken, and lifting that finger must not drop a.
  for (const Slot other : {Slot{0, 1}, Slot{2, 1}}) {
    driver->Down(PointOf(other), 1);
    driver->Move(PointOf({1, 0}), 1);
    driver->Up(1);
  }
  driver->Move(PointOf({1, 2}));
  driver->Up();
  Settle();
  EXPECT_EQ(Shelves(), Rows({"_ b _", "_ _ a", "_ _ _"}));
  EXPECT_EQ(Attempt().MoveCount, 1);
}

TEST_F(DragTest, AnInterruptedDragPutsBackWhatWasHeld) {
  Deal({"a b _", "_ _ _", "door: _ _ _"});
  // The app is paused, the game is paused, a scored drop is announced, or a powerup starts. The
  // token of the last one is a temporary and ends with its statement, so touches are expected back
  // on afterwards.
  const std::function<void()> interruptions[] = {
      [&] { driver->Pause(), driver->Resume(); },
      [] { GameEvent::Trigger(GameEvent::Type::Pause), GameEvent::Trigger(GameEvent::Type::UnPause); },
      [] { GameEvent::Trigger(GameEvent::Type::MatchableDropped_Scored); },
      [] { GameSortManager::CreatePowerupActionThread(); }};
  for (const auto& interrupt : interruptions) {
    // The second slot has no good in it: touching there takes hold of the door itself.
    for (const Slot held : {Slot{0, 0}, Slot{2, 1}}) {
      driver->Down(PointOf(held));
      driver->Move(PointOf({1, 1}));
      // Without this check the test would also pass if nothing had been picked up.
      ASSERT_FALSE(BoardView::IsIdle());
      interrupt();
      driver->Frame();
      driver->Up();
      ExpectAtRest({0, 0});
      EXPECT_EQ(Shelves(), Rows({"a b _", "_ _ _", "_ _ _"}));
      EXPECT_TRUE(ShelfAt(2).HasDoor());
    }
  }
}

TEST_F(DragTest, AGoodTakenFromARowThatIsAboutToClearClearsWithIt) {
  Deal({"a _ _ | b c _", "d _ _", "a a _"});
  Drag({0, 0}, {2, 2});
  // Play would wait until the set had cleared. Stopping as soon as the move is counted leaves a
  // moment in which the goods of the full row can still be touched.
  ASSERT_TRUE(RunUntil([] { return Attempt().MoveCount == 1; }));
  driver->Down(PointOf({2, 0}));  // The first shelf is still bringing its row forward.
  ASSERT_NE(Stage().PickingUpItem(), nullptr);
  Wait(1);
  driver->Move(PointOf({1, 1}));
  // The held a has cleared with the other two by now, so lifting the finger over the second shelf
  // must add nothing to it.
  driver->Up();
  EXPECT_EQ(Shelves(), Rows({"b c _", "d _ _", "_ _ _"}));
  ExpectAtRest({1, 0});
}

TEST_F(DragTest, TouchesAreOffWhileAPowerupHoldsItsToken) {
  Deal({"a _ _", "_ _ _"});
  // The named token keeps touches off until Finish, so the first drag does nothing and the same
  // move works afterwards.
  ScopedAction token = GameSortManager::CreatePowerupActionThread();
  Drag({0, 0}, {1, 0});
  token.Finish();
  EXPECT_EQ(Shelves(), Rows({"a _ _", "_ _ _"}));
  Play({0, 0}, {1, 0});
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "a _ _"}));
}

TEST_F(DragTest, TestersCanHaveTheHeldGoodTurnGreen) {
  options.game.player.development = true;
  Deal({"a _ _", "_ _ _"});
  boardDebugSwitches->SelectableColor = true;
  // The shelf is built again once the switch is on. The good is therefore looked up afresh at each
  // call below and not kept from before.
  Stage().StageSetup().RemakeShelf(Stage().StageSetup().Data(), Vec3(0));
  Wait(0.5);

  const auto shown = [] { return ItemAt({0, 0}).CurrentRenderer()->meshRenderer->ShownColor(ShaderProperty::Color); };
  driver->Down(PointOf({0, 0}));
  EXPECT_EQ(shown(), (Color{0, 1, 0, 1}));
  driver->Up();
  EXPECT_EQ(shown(), kWhite);
}

}  // namespace

}  // namespace shelfwise
