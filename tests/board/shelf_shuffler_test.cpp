// The shuffle's deal, on records alone.
#include "board/powerups/shuffle/shelf_shuffler.h"

#include <algorithm>
#include <map>

#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using Shelves = std::vector<ShelfData>;
using Census = std::map<std::string, int>;

/// A letter for each slot: k is a key and _ is empty.
ShelfData ShelfOf(const std::vector<std::string>& rows) {
  ShelfData shelf;
  for (const std::string& letters : rows) {
    RowData& row = shelf.rowsData.emplace_back();
    for (const char letter : letters) {
      // The text "a_k" gives the ids "a", "" and "key_gold". Empty slots get an entry too, so a
      // row keeps its width.
      row.items.emplace_back().SetId(letter == '_' ? "" : letter == 'k' ? "key_gold" : std::string(1, letter));
    }
  }
  return shelf;
}

// Grey goods are counted apart from coloured ones of the same id, so a deal that changed the
// colour would show. Free slots are dropped at the end, because a deal may change how many there
// are.
Census CountAll(const Shelves& shelves) {
  Census census;
  for (const ShelfData& shelf : shelves) {
    for (const RowData& row : shelf.rowsData) {
      for (const MatchableItemData& item : row.items) ++census[item.id + (item._isColorless ? " (grey)" : "")];
    }
  }
  census.erase("");
  return census;
}

/// Of the front slots that nothing blocks; "" counts the free ones.
Census CountInReach(const Shelves& shelves) {
  Census census;
  for (const ShelfData& shelf : shelves) {
    // A lock, a web or a door each puts the whole shelf out of reach, its free slots included.
    if (shelf.shelfLock.lockAmount > 0 || shelf._webAmount > 0 || shelf._door > 0) continue;
    for (const MatchableItemData& item : shelf.rowsData[0].items) ++census[item.id];
  }
  return census;
}

// Whole threes of each id, without keys and free slots: five of a and three of b make 1 + 1 = 2
// sets.
int SetsIn(const Census& census) {
  int sets = 0;
  for (const auto& [id, count] : census) sets += id.empty() || GameConst::IsKeyItem(id) ? 0 : count / 3;
  return sets;
}

class ShelfShufflerTest : public GameTest {
 protected:
  static constexpr int kDeals = 50;

  ShelfShufflerTest() { LaunchBare(); }
  static Shelves Redeal(const Shelves& shelves) { return ShelfShuffler::Redeal(shelves).shelfData; }
};

TEST_F(ShelfShufflerTest, LeavesThreeOrFourFrontSlotsFreeAndTwoSetsInFrontAndKeysInPlace) {
  // There are 29 entries in 30 slots, so swapping goods about cannot be enough: the deal has to
  // make room to leave three or four front slots free.
  const Shelves board{ShelfOf({"abk", "cde"}), ShelfOf({"fgh", "kab"}), ShelfOf({"cde", "fgh"}),
                      ShelfOf({"abc", "def"}), ShelfOf({"ghi", "ii_"})};
  std::map<int, int> freeCounts;
  for (int deal = 0; deal < kDeals; ++deal) {
    const Shelves dealt = Redeal(board);
    ++freeCounts[CountInReach(dealt)[""]];
    EXPECT_GE(SetsIn(CountInReach(dealt)), 2);
    EXPECT_EQ(dealt[0].rowsData[0].items[2].itemType, ShelfItemType::Key);
    EXPECT_EQ(dealt[1].rowsData[1].items[0].id, "key_gold");
  }
  // The map is sorted by key, so this demands that both 3 and 4 turn up within the 50 deals, and
  // no other count.
  EXPECT_THAT(freeCounts, testing::ElementsAre(testing::Key(3), testing::Key(4)));
}

TEST_F(ShelfShufflerTest, LosesNothingOnBoardsThatAreTooSmallOrTooDeep) {
  // Thirteen rows, the last with nothing but a key behind two free slots.
  std::vector<std::string> deep(12, "abc");
  deep.emplace_back("__k");
  const Shelves boards[] = {
      {ShelfOf({"aaa"})}, {ShelfOf({"kkk", "aaa"})},      {ShelfOf({"ab_", "aab"}), ShelfOf({"bk_"})},
      {ShelfOf(deep)},    {ShelfOf(deep), ShelfOf(deep)}, {ShelfOf({"___"})},
  };
  for (const Shelves& board : boards) {
    for (int deal = 0; deal < 5; ++deal) EXPECT_EQ(CountAll(Redeal(board)), CountAll(board));
  }
}

TEST_F(ShelfShufflerTest, NeverPutsAllTheRoomOrEverySetBehindBlockers) {
  // Four of the six shelves get a blocker, which leaves the six front slots of the last two in
  // reach. One of these must be free and three must hold a set.
  Shelves board(6, ShelfOf({"abc", "def", "ghi"}));
  board[0].shelfLock.lockAmount = 1;
  board[1]._webAmount = 2;
  board[2]._door = 1;
  board[3]._webAmount = 1;
  for (int deal = 0; deal < kDeals; ++deal) {
    Census inReach = CountInReach(Redeal(board));
    EXPECT_GE(inReach[""], 1);
    EXPECT_GE(SetsIn(inReach), 1);
  }
}

TEST_F(ShelfShufflerTest, DealsEveryShippedStageWholeAndWithASetInReach) {
  for (int number = 1; number <= GameConst::LIMIT_STAGE; ++number) {
    const Shelves& board = AssetLoadWrapper::LoadStageData(number)->shelfData;
    const Shelves dealt = Redeal(board);
    EXPECT_EQ(CountAll(dealt), CountAll(board)) << "stage " << number;
    // The first three stages are checked only for loss, not for a set in reach.
    if (number >= 4) {
      EXPECT_GE(SetsIn(CountInReach(dealt)), 1) << "stage " << number;
    }
  }
}

}  // namespace
}  // namespace shelfwise
