// A board that nobody touches leaves the heap alone.

#include "ads/mediation/ads_removed_flag.h"
#include "engine/graphics/draw_list.h"
#include "engine/interface/interface_system.h"
#include "tests/marathon/allocation_count.h"
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

/// Past the stage's opening, the quality calibration and the first hint.
constexpr int kWarmUpFrames = 20 * 60;
constexpr int kWatchedFrames = 10 * 60;

class RestingBoardTest : public JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(RestingBoardTest, AllocatesOnlyWhenATextChanges) {
  Store(AdsRemovedFlag::kPreferenceKey, 1);  // A banner's service fetches a new one every 30 s, which does allocate.
  StartStage({.stage = GetParam()});
  DrawList list;
  const auto frame = [&] {
    driver->Frame();
    FillDrawList(list);
  };
  ASSERT_GT(AllocationsIn(frame), 0) << "the first filling of a list must be counted";
  for (int i = 0; i < kWarmUpFrames; ++i) frame();

  for (int i = 0; i < kWatchedFrames; ++i) {
    const std::vector<std::string> texts = VisibleTexts();
    const std::int64_t allocations = AllocationsIn(frame);
    ASSERT_TRUE(allocations == 0 || VisibleTexts() != texts) << allocations << " allocations in frame " << i;
  }
}

// Between them: a clock, a move limit, locks, webs, doors, dispensers and both kinds of belt.
INSTANTIATE_TEST_SUITE_P(Stages, RestingBoardTest, testing::Values(9, 33, 66, 100));

}  // namespace
}  // namespace shelfwise
