/*
 * Checks both kinds of hint: the goods that pulse after a time without a move, and the single move
 * that the tutorial asks HintToMatch for. Pulsing is read from the clip that a good's renderer is
 * playing.
 */
#include "board/controller/game_sort_manager.h"
#include "board/hints/hint_to_match.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/clip_player.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

class HintsTest : public BoardTest {
 protected:
  static bool Pulses(Slot slot, int row = 0) {
    const MatchableRenderer& model = *ItemAt(slot, row).CurrentRenderer();
    return model.clipPlayer->IsPlaying(model.clips.hintAnim);
  }
};

TEST_F(HintsTest, AKindWithThreeGoodsInReachPulsesUntilTheNextMove) {
  Deal({"b k a | a _ _", "b k a", "lock1: b _ _", "k a _", "_ _ _"});
  Wait(9.8);
  EXPECT_FALSE(Pulses({0, 2}));
  Wait(0.4);
  // Four a are in reach, one of them in a second row, and they pulse together. Of the three b one
  // is locked away, and the keys do not count as a kind.
  EXPECT_TRUE(Pulses({0, 2}) && Pulses({3, 1}) && Pulses({0, 0}, 1));
  EXPECT_FALSE(Pulses({0, 0}) || Pulses({0, 1}));
  Play({1, 0}, {4, 0});
  EXPECT_FALSE(Pulses({0, 2}));
}

TEST_F(HintsTest, NothingPulsesWithHintsSwitchedOff) {
  Store("HintSetting", 0);
  Deal({"a _ _", "a _ _", "a _ _"});
  Wait(10.2);
  EXPECT_FALSE(Pulses({0, 0}));
}

TEST_F(HintsTest, TheTutorialsHintIsOneMoveThatCompletesASet) {
  Deal({"c c d", "a _ a", "b a c"});
  HintToMatch& hints = Stage().HintToMatch();
  ASSERT_TRUE(hints.Hint());
  EXPECT_TRUE(hints.GetCachedHint().ItemToPickup == &ItemAt({2, 1}));
  EXPECT_TRUE(hints.GetCachedHint().TargetShelf == &ShelfAt(1));
  EXPECT_EQ(hints.GetCachedHint().TargetSlotId, 1);
  Play({2, 1}, {1, 1});
  // Three c are left, but the shelf with two of them is full, so no single move completes a set.
  EXPECT_FALSE(hints.Hint());
}

}  // namespace

}  // namespace shelfwise
