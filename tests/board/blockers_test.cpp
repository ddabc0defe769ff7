/*
 * Tries locks with their keys, webs and doors by dragging things on small boards and reading the
 * shelves back. MoveCount tells accepted drops from refused ones, as a refused drag leaves both it
 * and the shelves unchanged. The lock tests also follow the advertisement's path, where a reward
 * opens a step and uses up a key from the board.
 */
#include "board/blockers/shelf_lock_display.h"
#include "board/controller/game_sort_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

class BlockersTest : public BoardTest {
 protected:
  // Layers of web by shelf, in the order of the deal; 0 means none.
  static std::vector<int> Webs() {
    std::vector<int> layers;
    for (const auto& shelf : Board().shelves) layers.push_back(shelf.web);
    return layers;
  }
};

TEST_F(BlockersTest, EachKeyOpensOneStepAndCountsAsAMove) {
  Deal({"lock2: a b _", "k _ _ | k c _", "_ _ _"});
  Play({1, 0}, {0, 0});
  // Refused, as one step of the lock is left. The three moves counted below are the two keys and
  // the later drag of a.
  Play({0, 0}, {2, 0});
  EXPECT_EQ(Board().shelves[0].lock, 1);
  EXPECT_EQ(Shelves(), Rows({"a b _", "k c _", "_ _ _"}));

  Play({1, 0}, {0, 2});
  Play({0, 0}, {2, 0});
  EXPECT_EQ(Shelves(), Rows({"_ b _", "_ c _", "a _ _"}));
  EXPECT_EQ(Attempt().MoveCount, 3);
  Wait(1.6);
  EXPECT_FALSE(ShelfAt(0).lockObj->Object().ActiveSelf());
  EXPECT_TRUE(ShelfAt(0).KeyPos()->Children().empty());

  const auto events = Events("Gameplay_UnlockShelf");
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].dump(), R"({"stage_id":"5","used_reward":"False"})");
}

TEST_F(BlockersTest, ARewardTakesTheNextUnusedKeyEvenFromAHiddenRow) {
  Deal({"lock3: a _ _", "k b _", "c _ _ | c _ _ | k d _"});
  Play({1, 0}, {0, 1});
  // The key left is in the third row of shelf 2; it is taken from there, and the unlock counts as
  // a move.
  ShelfAt(0).Unlock(Stage().StageSetup().GetAKeyAndConsume(), true);
  Settle();
  EXPECT_EQ(Shelves()[2], "c _ _ | c _ _ | _ d _");
  EXPECT_EQ(Attempt().MoveCount, 2);

  // Two keys were dealt for three steps. With none left an error is logged, but the lock still
  // opens.
  ShelfAt(0).Unlock(Stage().StageSetup().GetAKeyAndConsume(), true);
  EXPECT_FALSE(ShelfAt(0).IsLocked());
  EXPECT_EQ(log.errors, Rows({"There is no more keys"}));
}

TEST_F(BlockersTest, TheRewardButtonOpensAStepOnlyWhenTheAdvertisementIsWatched) {
  Deal({"lock1: a _ _", "k b _"});
  for (const bool watched : {false, true}) {
    Tap("OnRewardUnlockShelfButton");
    ASSERT_TRUE(RunUntil([&] { return Ui().ad == "rewarded"; }));
    // Closing after 1.2 seconds earns nothing, while 3.5 seconds is enough for the reward.
    Wait(watched ? 3.5 : 1.2);
    Tap("CloseAd");
    Wait(2);
    EXPECT_EQ(ShelfAt(0).IsLocked(), !watched);
  }
  EXPECT_EQ(Shelves()[1], "_ b _");
  EXPECT_EQ(Events("Gameplay_UnlockShelf").at(0).dump(), R"({"stage_id":"5","used_reward":"True"})");
}

TEST_F(BlockersTest, AKeyCanBeDroppedOverTheRewardButton) {
  Deal({"lock1: a _ _", "k _ _"});
  const UiView ui = Ui();
  const UiView::Button* button = ui.FindButton("OnRewardUnlockShelfButton");
  ASSERT_NE(button, nullptr);
  driver->Drag(PointOf({1, 0}), button->center);
  EXPECT_FALSE(ShelfAt(0).IsLocked());
  EXPECT_EQ(Ui().FindButton("OnRewardUnlockShelfButton"), nullptr);
}

TEST_F(BlockersTest, SetsTakeWebsOffFromTheTopLeft) {
  Deal({"a a _ | b b b", "web1: e _ _", "web2: _ _ _", "web1: _ _ _", "a c c", "c _ _"});
  Play({1, 0}, {5, 1});
  EXPECT_EQ(Attempt().MoveCount, 0);
  // Two sets go: a a a, then b b b, which comes forward complete. One layer comes off for each,
  // first from shelf 1 and then from shelf 2.
  Play({4, 0}, {0, 2});
  EXPECT_EQ(Webs(), std::vector({0, 0, 1, 1, 0, 0}));
  Play({5, 0}, {4, 0});
  EXPECT_EQ(Webs(), std::vector({0, 0, 0, 1, 0, 0}));
  Play({1, 0}, {2, 1});
  EXPECT_EQ(Shelves()[2], "_ e _");
}

TEST_F(BlockersTest, ADoorBlocksWhicheverShelfItIsDraggedTo) {
  Deal({"door: a _ _", "door: _ _ _", "lock1: _ _ _", "_ _ _"});
  Play({0, 1}, {1, 1});
  Play({0, 1}, {0, 0});
  EXPECT_TRUE(ShelfAt(0).HasDoor());
  EXPECT_EQ(Attempt().MoveCount, 0);

  // A lock does not keep a door out, nor hold it there: it is dragged off again below.
  Play({0, 1}, {2, 0});
  EXPECT_TRUE(ShelfAt(2).HasDoor());
  Play({0, 0}, {3, 0});
  EXPECT_EQ(Shelves()[3], "a _ _");
  Play({2, 1}, {3, 1});
  EXPECT_FALSE(ShelfAt(2).HasDoor());
  EXPECT_TRUE(ShelfAt(3).IsBlocked());
  EXPECT_EQ(Attempt().MoveCount, 3);
}

}  // namespace

}  // namespace shelfwise
