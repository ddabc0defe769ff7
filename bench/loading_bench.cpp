// Building stages: all the frames from asking for one until its board stands.

#include "bench/game_bench.h"

namespace shelfwise {
namespace {

class Loading : public GameBench {};

TEST_F(Loading, FirstOfARun) {
  StorePlayer({.stage = kFullestStage});
  LaunchToHome();
  Report("building the fullest stage as the first of a run", CpuMilliseconds([&] { LoadStage(kFullestStage); }), "ms",
         20);
}

TEST_F(Loading, EveryStage) {
  StorePlayer({.stage = kStageCount});
  LaunchToHome();
  Samples builds;
  for (int number = 1; number <= kStageCount; ++number) {
    builds.Add(CpuMilliseconds([&] { LoadStage(number); }));
    ReachStage(number);
  }
  Report("building each stage in turn, median", builds.Median(), "ms", 20);
  Report("  the slowest", builds.Worst(), "ms", 20);
}

}  // namespace
}  // namespace shelfwise
