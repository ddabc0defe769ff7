/*
 * Plays long runs of random touches with two fingers on a board that mixes locks, webs, doors,
 * belts and keys, and checks the board whenever it comes to rest. Each turn may first disturb the
 * game, then takes one finger a step on, from press to release or back, as recorded in down.
 * Goods, score and positions are compared only on idle turns. The choices come from one generator
 * seeded with the test parameter, which also seeds each deal.
 */
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/powerup_manager.h"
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
  void DealAfresh() {
    options.game.player.seed = random.Next();
    Deal({"a b _ | a a a | b b _ | a | b a b", "b a _ | b a b | a b a", "single: a | b | k | a | b",
          "lock2: a b _ | b b a", "web2: b a a | a _ b", "door: a _ b | b a a", "open: k a _ | d d d | b",
          "_ b a | e e e | a a _", "_ _ _", "belt1: a b _ | a b a", "belt1: b _ a | b a b", "belt1: a _ _",
          "belt1: b a _", "belt1: _ _ c | c c"},
         {.more = R"("_conveyorData": [{"_id": 1, "_scrollSpeed": [0.6, 0], "_positionGrid": [0, 1]}])"});
    down[0] = down[1] = false;
  }

  bool OneIn(int chances) { return random.Range(0, chances) == 0; }

  /// Mostly near a good, or near a free slot beside the held kind, so that much clears; else anywhere about the board.
  Vec2 AnyPoint() {
    const MatchableItemBase* held = Stage().PickingUpItem();
    const bool aims = !OneIn(3);
    // This fixed point keeps the list from being empty, so the index drawn below has at least one
    // choice.
    std::vector<Vec2> points{{-50, 480}};
    for (const BoardView::Shelf& shelf : Board().shelves) {
      const auto& front = shelf.rows[0];
      // With a good in hand, a locked shelf invites whatever it holds; another one only if the
      // same id stands in its front row.
      const bool invites = held && (shelf.lock > 0 || std::count(front.begin(), front.end(), held->GetId()) > 0);
      for (std::size_t slot = 0; slot < shelf.slots.size(); ++slot) {
        const bool promising = held ? invites && front[slot].empty() : !front[slot].empty();
        if (shelf.slots[slot] && (promising || !aims)) points.push_back(*shelf.slots[slot]);
      }
    }
    const float spread = aims ? 10 : 60;
    const Vec2 point = points[random.Range(0, static_cast<int>(points.size()))];
    return point + spread * Vec2(random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F));
  }

  void TouchOnce() {
    const int finger = OneIn(8) ? 1 : 0;
    const Vec2 point = AnyPoint();
    if (down[finger]) {
      driver->Move(point, finger);
      driver->Up(finger);
    } else {
      // Leaves before down is flipped, since no press was sent. The finger still counts as up and
      // its next touch is another press.
      if (IsOverInterface(Driver::Flip(point))) return;
      driver->Down(point, finger);
    }
    down[finger] = !down[finger];
    Wait(random.Range(0, 8) * Driver::kFrameSeconds);
  }

  /// Now and then the focus goes, or a powerup runs: the magnet leaves touches on, and the shuffle replaces the board.
  void Disturb() {
    if (OneIn(100)) {
      Player::Current().SetFocused(false);
      Player::Current().SetFocused(true);
      driver->Frame();
      // Both fingers are marked as up after the focus is lost, so that each one's next touch is a
      // press and not a release.
      down[0] = down[1] = false;
    }
    if (Stage().CanUsePowerup() && OneIn(25)) PowerupManager::Instance()->UsePowerup(OneIn(4) ? "shuffle" : "magnet");
  }

  // A good must be visible exactly when its shelf gives a position for its row and slot, and then
  // stand within 0.01 of it. A hidden good has no place to compare, so its distance counts as 0.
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
  DealAfresh();
  int looks = 0;
  int bestScore = 0;
  // A failed ASSERT inside a helper only leaves that helper, so the loop has to ask for fatal
  // failures itself.
  for (int touch = 0; touch < kTouchesPerSeed && !HasFatalFailure(); ++touch) {
    if (Stage().GameHasEnded()) DealAfresh();
    Disturb();
    TouchOnce();
    if (!down[0] && !down[1] && OneIn(6)) Settle();
    if (!BoardView::IsIdle()) continue;

    const BoardView board = Board();
    // Goods leave the shelves only by scoring: with a winScore of 30 and a score of 9, 21 must
    // remain.
    ASSERT_EQ(board.GoodsOnShelves() + board.score, board.winScore) << "after touch " << touch;
    ASSERT_TRUE(Stage().fingerDownInput->Enabled());
    ExpectEveryGoodInItsSlot();
    ++looks;
    bestScore = std::max(bestScore, board.score);
  }
  // Guards against a run that passes because it hardly ever looked: 700 / 20 asks for more than 35
  // idle turns. The score of 9 must be reached on a single board, as each deal starts afresh.
  EXPECT_GT(looks, kTouchesPerSeed / 20);
  EXPECT_GE(bestScore, 9);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouchTest, testing::Values(1, 4, 13, 15, 18, 23));

}  // namespace

}  // namespace shelfwise
