/*
 * Takes something the checker accepts, spoils it, and expects a message that names the fault.
 * SoundStage is the good case for CheckStage and RisingCurve the good case for CheckDifficulty.
 * Both are first shown to give no message, so whatever appears later comes from the spoiling. Most
 * cases work on a fresh copy and so do not affect each other.
 */
#include <gmock/gmock.h>

#include <functional>

#include "tests/tools/small_stage.h"
#include "tools/stages/review/checker.h"

namespace shelfwise::stages {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Won in two moves.
Stage SoundStage() { return SmallStage({"apple apple _", "apple duck duck", "duck _ _"}); }

// Uses SmallStage as the parser for a single row. The row is copied out before the temporary stage
// ends.
std::vector<Entry> RowOf(const char* text) { return SmallStage({text}).shelves[0].rows[0]; }

TEST(StageCheckerTest, NamesEachBrokenRule) {
  ASSERT_THAT(CheckStage(SoundStage()), IsEmpty());
  // Contains is used because one change may break further rules. A fourth duck is no multiple of
  // three; resizing shelf 0 from one row to four adds three keys, which are three alike; and a
  // limit of 2 moves equals the shortest win, leaving nothing to spare.
  const std::vector<std::pair<const char*, void (*)(Stage&)>> cases{
      {"no multiple of three", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("duck _ _")); }},
      {"1 keys for 0 lock steps", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("key_gold _ _")); }},
      {"could clear", [](Stage& s) { s.shelves[0].rows.resize(4, RowOf("key_gold _ _")); }},
      {"ready set", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("pear pear pear")); }},
      {"hides goods", [](Stage& s) { s.shelves[0].rows.insert(s.shelves[0].rows.begin(), RowOf("_ _ _")); }},
      {"too few ids for the magnet", [](Stage& s) { s.number = 6; }},
      {"overlaps",
       [](Stage& s) {
         // Shelf 0 stands at {0, 0}, so this leaves the two just half a grid step apart.
         s.shelves[1].grid = {0.5, 0};
       }},
      {"overlaps",
       [](Stage& s) {
         // SmallStage puts shelf 1 at {0, -1}, the very place given to the belt.
         s.belts = {{.id = 1, .speed = {0.5, 0}, .grid = {0, -1}}};
       }},
      {"has no belt", [](Stage& s) { s.shelves[1].belt = 2; }},
      {"looks like",
       [](Stage& s) {
         s.setMaps = {{"apple", "duck"}, {"teddy", "gingerbread"}};
       }},
      {"2 moves is unfair", [](Stage& s) { s.moveLimit = 2; }},
      {"4 s are unfair", [](Stage& s) { s.seconds = 4; }},
  };
  for (const auto& [fault, spoil] : cases) {
    Stage stage = SoundStage();
    spoil(stage);
    EXPECT_THAT(CheckStage(stage), Contains(HasSubstr(fault)));
  }
}

TEST(StageCheckerTest, AKeyBehindItsOwnLockLeavesNoWin) {
  Stage stage = SmallStage({"apple apple _ | duck duck _", "apple _ _", "duck key_gold _"});
  // The counts are in order, with one key for one lock step and three each of apple and duck, so
  // no other rule speaks up. The key stands on the shelf it would have to open.
  stage.shelves[2].lock = 1;
  EXPECT_THAT(CheckStage(stage), ElementsAre(HasSubstr("no win")));
}

/// Keeps every rule of the curve: each block of ten is two points harder than the one before, and three at its hard
/// stages, and each wave eases after its hard stage.
std::vector<int> RisingCurve() {
  std::vector<int> percents;
  for (int number = 1; number <= kStageCount; ++number) {
    const int block = (number - 1) / kBlockLength;
    if (number <= kHandMadeStages) {
      percents.push_back(100);
    } else if (IsBreather(number)) {
      percents.push_back(90);
    } else {
      // Stages 41 to 50 are block 4, which gives 60 - 12 = 48 for the hard ones and 88 - 8 = 80
      // for those between.
      percents.push_back(IsHardStage(number) ? 60 - 3 * block : 88 - 2 * block);
    }
  }
  return percents;
}

TEST(StageCheckerTest, RefusesAWallAndTwoHardStagesInARow) {
  std::vector<int> percents = RisingCurve();
  ASSERT_THAT(CheckDifficulty(percents), IsEmpty());
  // Stage n is at index n - 1, so these are stages 5, 51 and 100. ElementsAre admits no further
  // message, so each value may break just one rule, and the messages must come in stage order.
  percents[4] = 85;
  percents[50] = 79;
  percents[99] = 19;
  EXPECT_THAT(CheckDifficulty(percents),
              ElementsAre(HasSubstr("stage 5:"), HasSubstr("stage 51:"), HasSubstr("stage 100:")));
}

TEST(StageCheckerTest, WantsEachBlockHarderThanTheOneBefore) {
  // Sets the stages from first to last, both included, that the predicate picks. The rest of the
  // curve stays as it was.
  const auto setStages = [](std::vector<int>& percents, int first, int last, bool (*which)(int), int percent) {
    for (int number = first; number <= last; ++number) {
      if (which(number)) percents[number - 1] = percent;
    }
  };
  const auto isMiddle = [](int number) { return !IsBreather(number) && !IsHardStage(number); };
  // A block has 2 breathers, 2 hard stages and 6 between. With 84 for those between, stages 41 to
  // 50 average (2 * 90 + 2 * 48 + 6 * 84) / 10 = 78.0, against 77.4 before. In the second case the
  // hard stages tie at 51 with the block before, and a tie is refused; the average is then 76.2,
  // still below 77.4, so no second message appears.
  const std::vector<std::pair<const char*, std::function<void(std::vector<int>&)>>> cases{
      {"stages 41 to 50 are won 78.0% of the time on average, no less than stages 31 to 40 (77.4%)",
       [&](std::vector<int>& p) { setStages(p, 41, 50, isMiddle, 84); }},
      {"the hard stages of stages 41 to 50 are won 51.0% of the time, no less than those of stages 31 to 40",
       [&](std::vector<int>& p) { setStages(p, 41, 50, IsHardStage, 51); }},
      {"stage 96: a breather won 100% of the time",
       [](std::vector<int>& p) {
         p[25] = 100;  // Early on a breather may be a sure win.
         p[95] = 100;
       }},
  };
  for (const auto& [fault, spoil] : cases) {
    std::vector<int> percents = RisingCurve();
    spoil(percents);
    EXPECT_THAT(CheckDifficulty(percents), ElementsAre(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace shelfwise::stages
