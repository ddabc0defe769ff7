// What a frame costs before anything is drawn.

#include "ads/mediation/ads_removed_flag.h"
#include "bench/game_bench.h"
#include "engine/graphics/draw_list.h"
#include "engine/interface/interface_system.h"
#include "tests/marathon/allocation_count.h"

namespace shelfwise {
namespace {

constexpr int kFrames = 3000;
/// Past the stage's opening, the quality calibration and the first hint.
constexpr int kWarmUpFrames = 1200;
/// A low percentile, to compare two runs that met different loads.
constexpr double kUndisturbed = 5;

class Logic : public GameBench {
 protected:
  void WholeFrame() {
    driver->Frame();
    FillDrawList(list);
  }

  /// In microseconds, during a drag on a board of that many shelves.
  double FrameCostPerGood(int shelfCount) {
    Deal(Rows(shelfCount, "a a b | b c c"));
    Samples frames;
    CarryAGood(kFrames / 5, [&] { frames.Add(CpuMilliseconds([&] { WholeFrame(); })); });
    return frames.Percentile(kUndisturbed) * 1000 / Board().GoodsOnShelves();
  }

  DrawList list;
};

TEST_F(Logic, Drag) {
  StartStage({.stage = kFullestStage});
  Samples logic;
  Samples filling;
  CarryAGood(kFrames, [&] {
    logic.Add(CpuMilliseconds([&] { driver->Frame(); }));
    filling.Add(CpuMilliseconds([&] { FillDrawList(list); }));
  });
  Report("frame on the fullest stage during a drag, median", logic.Median(), "ms", 0.2);
  Report("  99th percentile", logic.Percentile(99), "ms", 1);
  Report("  filling its draw list, median", filling.Median(), "ms");
}

TEST_F(Logic, Rest) {
  Store(AdsRemovedFlag::kPreferenceKey, 1);  // A banner's service fetches a new one every 30 s, which does allocate.
  StartStage({.stage = kFullestStage});
  for (int frame = 0; frame < kWarmUpFrames; ++frame) WholeFrame();
  double plain = 0;
  double forTexts = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::vector<std::string> texts = VisibleTexts();
    const auto allocations = static_cast<double>(AllocationsIn([&] { WholeFrame(); }));
    (VisibleTexts() == texts ? plain : forTexts) += allocations;
  }
  Report(fmt::format("heap allocations in {} resting frames, with no banner", kFrames), plain, "", 0);
  Report("  besides, in the frames in which a text changed", forTexts, "");
}

TEST_F(Logic, Growth) {
  const double small = FrameCostPerGood(20);
  const double large = FrameCostPerGood(160);
  Report("frame and draw list for each good, among 120", small, "us");
  Report("  among 960", large, "us");
  Report("  the second against the first", large / small, "times", 1);
}

}  // namespace
}  // namespace shelfwise
