/*
 * Measures the win percentage of each shipped stage, in the order StageNumbers gives them, and
 * expects CheckDifficulty to find nothing wrong with the whole sequence.
 */
#include <gmock/gmock.h>

#include "host/storage/shipped_assets.h"
#include "tools/stages/for_each_stage.h"
#include "tools/stages/model/stage_file.h"
#include "tools/stages/review/checker.h"

namespace shelfwise::stages {
namespace {

TEST(StageDifficultyTest, RisesInWavesWithNoWall) {
  std::vector<int> percents;
  for (int number : StageNumbers()) percents.push_back(MeasureWinPercent(ReadStage(ShippedAssets(), number)));
  EXPECT_THAT(CheckDifficulty(percents), testing::IsEmpty());
}

}  // namespace
}  // namespace shelfwise::stages
