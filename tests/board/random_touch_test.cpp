#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/interface/interface_system.h"
#include "engine/random.h"
#include "engine/touch/finger_down_input.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

constexpr int kTouchesPerSeed = 700;

/// Two careless fingers on a board with every mechanic, quicker than any animation.
class RandomTouchTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  /// Near a slot, and so also between slots and beside the board, but never on a button.
  Vec2 AnyPoint() {
    const BoardView board = Board();
    while (true) {
      const auto& slots = board.shelves[random.Range(0, static_cast<int>(board.shelves.size()))].slots;
      const std::optional<Vec2> slot = slots[random.Range(0, static_cast<int>(slots.size()))];
      const Vec2 point = slot.value_or(Vec2(-50, 480)) + Vec2(random.Range(-30, 30), random.Range(-30, 30));
      if (!IsOverInterface(Driver::Flip(point)) || random.Range(0, 50) == 0) return point;
    }
  }

  void TouchOnce() {
    const int finger = random.Range(0, 5) == 0 ? 1 : 0;
    if (down[finger]) {
      driver->Move(AnyPoint(), finger);
      driver->Up(finger);
    } else if (const Vec2 point = AnyPoint(); !IsOverInterface(Driver::Flip(point))) {
      driver->Down(point, finger);
    } else {
      return;
    }
    down[finger] = !down[finger];
    Wait(random.Range(0, 8) * Driver::kFrameSeconds);
  }

  static void ExpectEveryGoodInItsSlot() {
    for (const Ref<Shelf>& shelf : Stage().StageSetup().CreatedShelves()) {
      for (int row = 0; row < std::ssize(shelf->Rows()); ++row) {
        const auto& items = shelf->Rows()[row]->Items();
        for (int slot = 0; slot < std::ssize(items); ++slot) {
          if (!items[slot]) continue;
          const std::optional<Vec3> place = shelf->GetItemPosition(row, slot);
          ASSERT_EQ(items[slot]->IsVisible(), place.has_value());
          ASSERT_LT(place ? glm::distance(items[slot]->modelParent->Position(), *place) : 0, 1e-2);
        }
      }
    }
  }

  Random random{static_cast<std::uint64_t>(GetParam())};
  bool down[2] = {false, false};
};

TEST_P(RandomTouchTest, NoGoodIsLostAndTouchesComeBackOn) {
  Deal({"a b _ | a a a | b b _ | a | b a b", "b a _ | b a b | a b a", "single: a | b | a | k | b",
        "lock2: a b _ | b b a", "web2: b a a | a _ b", "door: a _ b | b a a", "open: k a _ | a b b | b",
        "_ b a | b b b | a a _", "_ _ _", "belt1: a b _ | a b a", "belt1: b _ a | b a b", "belt1: a _ _",
        "belt1: b a _", "belt1: _ _ _ | c c"},
       {.more = R"("_conveyorData": [{"_id": 1, "_scrollSpeed": [0.6, 0], "_positionGrid": [0, 1]}])"});
  int looks = 0;
  for (int touch = 0; touch < kTouchesPerSeed && !HasFatalFailure(); ++touch) {
    TouchOnce();
    if (random.Range(0, 100) == 0) {
      driver->Pause();
      driver->Resume();
      driver->Frame();
      down[0] = down[1] = false;
    }
    if (!down[0] && !down[1] && random.Range(0, 10) == 0) Settle();
    if (!BoardView::IsIdle()) continue;

    ++looks;
    const BoardView board = Board();
    ASSERT_EQ(board.GoodsOnShelves() + board.score, board.winScore) << "after touch " << touch;
    ASSERT_TRUE(Stage().fingerDownInput->Enabled());
    ExpectEveryGoodInItsSlot();
  }
  EXPECT_GT(looks, kTouchesPerSeed / 10);
  EXPECT_GT(Attempt().Score, 0);
  EXPECT_GT(Attempt().MoveCount, kTouchesPerSeed / 30);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouchTest, testing::Range(1, 7));

}  // namespace

}  // namespace shelfwise
