/*
 * Holds the stages in the shipped assets to the tools that make and judge them. Shipped reads one
 * stage by its number, and the tests pass the result to the checker, the solver, the recipes and
 * the generator. A change to a stage file or to one of these tools can therefore fail here.
 */
#include <gmock/gmock.h>

#include "host/storage/shipped_assets.h"
#include "tools/stages/for_each_stage.h"
#include "tools/stages/making/curriculum.h"
#include "tools/stages/making/generator.h"
#include "tools/stages/model/stage_file.h"
#include "tools/stages/play/solver.h"
#include "tools/stages/review/checker.h"

namespace shelfwise::stages {
namespace {

using testing::IsEmpty;

Stage Shipped(int number) { return ReadStage(ShippedAssets(), number); }

TEST(ShippedStagesTest, KeepEveryRuleOfTheChecker) {
  std::vector<Stage> stages;
  for (int number : StageNumbers()) {
    // Kept as well as checked, because CheckSeries judges the stages against each other and needs
    // them all, in the order of their numbers.
    stages.push_back(Shipped(number));
    EXPECT_THAT(CheckStage(stages.back()), IsEmpty());
  }
  EXPECT_THAT(CheckSeries(stages), IsEmpty());
}

TEST(ShippedStagesTest, SolutionsWinWithAllowedMovesOnly) {
  for (int number : {7, 12, 16, 21, 26, 100}) {
    const Stage stage = Shipped(number);
    // A stage with no solution makes value() throw, which fails the test. The solution is then
    // replayed on a fresh board, so solver and board model must agree on each move, and the board
    // may not count as lost on the way to the win.
    const std::vector<Move> solution = Solve(stage).value();
    BoardModel board(stage);
    for (const Move& move : solution) {
      ASSERT_TRUE(board.Allows(move) && !board.OutOfPossibleMoves()) << "stage " << number << ": " << ToString(move);
      board.Play(move);
    }
    EXPECT_TRUE(board.Won()) << "stage " << number;
  }
}

TEST(ShippedStagesTest, HaveWhatTheirRecipesAskFor) {
  // Starts after the last hand-made stage, the first number that is checked against a recipe.
  for (int number : StageNumbers(kHandMadeStages + 1)) {
    const Stage stage = Shipped(number);
    const Recipe& recipe = RecipeFor(number);
    EXPECT_EQ(stage.GoodsCount(), recipe.goods) << "stage " << number;
    // A stage may hold more ideas than its recipe asks for: with recipe bits 01 and stage bits 11
    // the masked value is 01, which passes.
    EXPECT_EQ(IdeasOf(stage) & recipe.ideas, recipe.ideas) << "stage " << number;
  }
}

TEST(ShippedStagesTest, NameOnlyGoodsThatHaveModels) {
  std::set<std::string> ids;
  for (int number : StageNumbers()) {
    const Stage stage = Shipped(number);
    for (const auto& [id, tally] : TallyIds(stage)) ids.insert(id);
    // Set maps can name goods that stand on no shelf, so their ids are gathered too.
    for (const auto& map : stage.setMaps) ids.insert(map.begin(), map.end());
  }
  for (const std::string& id : ids) EXPECT_TRUE(exists(ShippedAssets() / "MatchItems" / (id + ".json"))) << id;
}

TEST(ShippedStagesTest, TheGeneratorMakesThemAgain) {
  // Compares the written form, so the generator must give the same result for a number on each
  // run. A change that alters its output for these four fails until the shipped files are made
  // again.
  for (int number : {12, 21, 26, 41}) EXPECT_EQ(FormatStage(GenerateStage(number)), FormatStage(Shipped(number)));
}

}  // namespace
}  // namespace shelfwise::stages
