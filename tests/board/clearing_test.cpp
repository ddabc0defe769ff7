/*
 * Plays short games on hand-written boards and checks what clearing a set sets off: score, coins,
 * combo, the order of events and the rows that move up. Deal takes one string per shelf, with "|"
 * between its rows from front to back and "_" for an empty slot. Play then carries a good from one
 * slot to another, and Shelves, ItemAt and Attempt give the state to compare. EventRecorder is
 * added where the order or number of events matters, and Wait where a change needs time to show.
 */
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/score/combo_counter.h"
#include "board/score/score_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf_single.h"
#include "engine/graphics/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/text.h"
#include "playerdata/inventory/user_inventory.h"
#include "tests/board/event_recorder.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

using ClearingTest = BoardTest;

// Reads the red channel only. In the tests below the front row gives 1 and the row behind it 0.5.
float Brightness(const MatchableItemBase& item) {
  return item.CurrentRenderer()->meshRenderer->ShownColor(ShaderProperty::Color).r;
}

TEST_F(ClearingTest, ARowThatComesForwardClearsInTheSameMove) {
  Deal({"a a _ | b b b", "a c c", "c _ _"});
  // The third a completes a set for 3 points, which brings b b b to the front. That row is itself
  // a set and adds 3 more, so one move gives 6.
  Play({1, 0}, {0, 2});
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "_ c c", "c _ _"}));
  EXPECT_EQ(Attempt().Score, 6);
  EXPECT_EQ(Attempt().MoveCount, 1);
}

TEST_F(ClearingTest, GoodsScoreOneByOneAndTheWinComesBeforeTheSet) {
  Deal({"a a _", "a k _"});
  const EventRecorder events;
  Play({1, 0}, {0, 2});
  // The third good brings the win, and Win is raised inside that scoring, ahead of the SetMatched
  // that closes the set. The key still on the second shelf does not hold the win back.
  EXPECT_EQ(events.names, Rows({"PickedUp", "Dropped", "AddScore", "ScoreChanged", "AddScore", "ScoreChanged",
                                "AddScore", "ScoreChanged", "Win", "SetMatched"}));
}

TEST_F(ClearingTest, RowsComeForwardWithTheirGapsAndTheirLook) {
  Deal({"a _ _ | _ _ _ | b _ c | d d e | f", "_ _ _"});
  EXPECT_FALSE(ItemAt({0, 0}, 2).IsVisible());
  Play({0, 0}, {1, 0});

  // The row with no goods is skipped instead of coming to the front. "b _ c" keeps its gap, and
  // the one-slot row "f" ends up with three slots.
  EXPECT_EQ(Shelves()[0], "b _ c | d d e | f _ _");
  for (const int row : {0, 1}) {
    const MatchableItemBase& item = ItemAt({0, 2}, row);
    EXPECT_TRUE(item.IsVisible());
    EXPECT_LT(glm::distance(item.Object().Position(), *ShelfAt(0).GetItemPosition(row, 2)), 1e-3);
  }
  EXPECT_FALSE(ItemAt({0, 0}, 2).IsVisible());
  // The positions are right as soon as the move is over, while the brightness is read a moment
  // later.
  Wait(0.1);
  EXPECT_EQ(Brightness(ItemAt({0, 2}, 0)), 1);
  EXPECT_EQ(Brightness(ItemAt({0, 2}, 1)), 0.5F);
}

TEST_F(ClearingTest, AShortRowGrowsToTakeWhatComesForward) {
  // The rows move up by one place, so the row that held only d has to receive e f g. It must gain
  // two slots for that, and nothing may be logged as an error.
  Deal({"a _ _ | b _ _ | c _ _ | d | e f g", "_ _ _"});
  Play({0, 0}, {1, 0});
  EXPECT_EQ(Shelves()[0], "b _ _ | c _ _ | d _ _ | e f g");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ClearingTest, ADispenserGivesOutOneGoodAtATime) {
  Deal({"single: a | a | a", "_ _ _", "b _ _"});
  const auto& dispenser = dynamic_cast<ShelfSingle&>(ShelfAt(0));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(dispenser._itemAmountText->GetText(), std::to_string(3 - slot));
    // The next good of the dispenser needs this time to reach its full size, which is checked
    // before it is taken.
    Wait(0.5);
    EXPECT_EQ(ItemAt({0, 0}).CurrentRenderer()->modelToScale->LocalScale(), Vec3(1));
    Play({0, 0}, {1, slot});
  }
  EXPECT_EQ(dispenser._itemAmountText->GetText(), "0");
  EXPECT_EQ(Attempt().Score, 3);
}

TEST_F(ClearingTest, ACombosStepsPayCoinsUntilItRunsOut) {
  Deal({"a a _ | b b b | c c c", "a d d", "d e _"});
  const EventRecorder events;
  Play({1, 0}, {0, 2});
  // The nine goods pay one coin each. The second set in the combo adds 2 and the third adds 3,
  // which makes 14.
  EXPECT_EQ(Attempt().MoneyAcquired, 9 + 2 + 3);
  EXPECT_EQ(UserInventory::GetCurrencyOwned(CurrencyType::MoneyGained), 14);
  EXPECT_TRUE(Ui().Shows("Combo x3"));

  Wait(8);
  EXPECT_EQ(events.Count("ComboEnd"), 0);
  Wait(0.7);
  EXPECT_EQ(events.Count("ComboEnd"), 1);

  Play({2, 0}, {1, 0});
  // The combo has run out, so the three d pay only their own coins: 14 + 3 = 17.
  EXPECT_EQ(Attempt().MoneyAcquired, 17);
  EXPECT_EQ(Attempt().HighestCombo, 3);
}

TEST_F(ClearingTest, MultipliedCoinsRoundTiesToEven) {
  Deal({"a a _ | b b b | c c c", "a d _"});
  Stage().ScoreManager().SetIncomeMultiplier(1.5F);
  Play({1, 0}, {0, 2});
  // Each payment is rounded by itself. A good gives 1.5, which becomes 2, nine times over. The
  // second step gives exactly 3, and the third gives 4.5, which goes to the even 4 and not to 5.
  EXPECT_EQ(Attempt().MoneyAcquired, 9 * 2 + 3 + 4);
}

TEST_F(ClearingTest, ASwappedGroupIsFiledAndMatchedUnderItsNewId) {
  Deal({"a a b", "b c _"});
  ItemAt({0, 2}).SwapItem(IdOf('a'));
  ItemAt({1, 0}).SwapItem(IdOf('a'));
  Wait(1.2);
  const ItemsGroupedById& groups = Stage().StageSetup().ItemsGroupedById();
  EXPECT_EQ(groups.Find(IdOf('a'))->size(), 4U);
  // A group that has lost its last good is gone from the map, not left behind empty.
  EXPECT_EQ(groups.Find(IdOf('b')), nullptr);
  EXPECT_EQ(ItemAt({1, 0}).CurrentRenderer()->meshRenderer->GetMesh(), ItemAt({0, 0}).ItemData().LoadMesh());

  // This move only shifts c along its own shelf, yet the three a on the other shelf must be gone
  // when it ends.
  Play({1, 1}, {1, 2});
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "a _ c"}));
}

TEST_F(ClearingTest, GoodsThatAMagnetPullsScoreOnceEvenIfTheirRowComesForward) {
  Deal({"b _ _ | a a a", "_ _ _"});
  // The set is pulled while it is still the second row. Moving b away then empties the front row,
  // so the same goods could also be matched as a row that comes forward, which would give 6.
  for (int slot = 0; slot < 3; ++slot) ItemAt({0, slot}, 1).AttractByMagnet({0, 2, -1}, 0.8F);
  Play({0, 0}, {1, 0});
  EXPECT_EQ(Attempt().Score, 3);
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "b _ _"}));
}

}  // namespace

}  // namespace shelfwise
