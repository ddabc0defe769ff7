#include <gmock/gmock.h>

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

std::vector<Entry> RowOf(const char* text) { return SmallStage({text}).shelves[0].rows[0]; }

TEST(StageCheckerTest, NamesEachBrokenRule) {
  ASSERT_THAT(CheckStage(SoundStage()), IsEmpty());
  const std::vector<std::pair<const char*, void (*)(Stage&)>> cases{
      {"no multiple of three", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("duck _ _")); }},
      {"1 keys for 0 lock steps", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("key_gold _ _")); }},
      {"could clear", [](Stage& s) { s.shelves[0].rows.resize(4, RowOf("key_gold _ _")); }},
      {"ready set", [](Stage& s) { s.shelves[0].rows.push_back(RowOf("pear pear pear")); }},
      {"hides goods", [](Stage& s) { s.shelves[0].rows.insert(s.shelves[0].rows.begin(), RowOf("_ _ _")); }},
      {"too few ids for the magnet", [](Stage& s) { s.number = 6; }},
      {"overlaps",
       [](Stage& s) {
         s.shelves[1].grid = {0.5, 0};
       }},
      {"overlaps",
       [](Stage& s) {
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
  stage.shelves[2].lock = 1;
  EXPECT_THAT(CheckStage(stage), ElementsAre(HasSubstr("no win")));
}

TEST(StageCheckerTest, RefusesAWallAndTwoHardStagesInARow) {
  std::vector<int> percents(kStageCount, 100);
  percents[49] = 30;
  EXPECT_THAT(CheckDifficulty(percents), IsEmpty());
  percents[4] = 85;
  percents[50] = 60;
  percents[69] = 19;
  EXPECT_THAT(CheckDifficulty(percents),
              ElementsAre(HasSubstr("stage 5:"), HasSubstr("stage 51:"), HasSubstr("stage 70:")));
}

}  // namespace
}  // namespace shelfwise::stages
