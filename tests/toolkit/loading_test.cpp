/*
 * Shows and hides loading overlays and counts the hide callbacks. The overlays live in the
 * persistent scene and are registered by the fixture before a test asks for one.
 */
#include "tests/support/engine_test.h"
#include "toolkit/loading/loading_anywhere.h"
#include "widgets/loading/loading_overlays.h"

namespace shelfwise {
namespace {

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() { RegisterLoadingOverlays(); }
  // The overlay must have been shown before, since the result of Find is dereferenced.
  static bool IsVisible(const char* path) { return Scenes::Persistent().Root().Find(path)->ActiveSelf(); }

  int hidden = 0;
  const Callback<> onHide{kNoOwner, [this] { ++hidden; }};
};

TEST_F(LoadingTest, AnOverlayStaysForItsMinimumOfGameTimeAndAnswersEveryHide) {
  LoadingAnywhere::SetMinimumLoadTime(1);
  LoadingAnywhere::Show();
  Wait(0.3);
  LoadingAnywhere::Hide({}, onHide);
  LoadingAnywhere::Hide(LoadingAnywhere::kDefaultPath, onHide);
  EXPECT_FALSE(LoadingAnywhere::Loading());
  // Game time stands still here, so the next second does not count: 0.3 + 0.6 = 0.9 is under the
  // minimum of 1, and 0.15 more makes 1.05.
  Clock::SetTimeScale(0);
  Wait(1);
  Clock::SetTimeScale(1);
  Wait(0.6);
  EXPECT_TRUE(IsVisible(LoadingAnywhere::kDefaultPath));
  EXPECT_EQ(hidden, 0);
  Wait(0.15);
  EXPECT_FALSE(IsVisible(LoadingAnywhere::kDefaultPath));
  EXPECT_EQ(hidden, 2);
}

TEST_F(LoadingTest, AnOverlayShownAgainFromItsHideCallbackCanBeHidden) {
  LoadingAnywhere::Show(LoadingAnywhere::kAdPath);
  const int objects = Scenes::ObjectCount();
  // The callback runs inside Hide and shows the same overlay again. An equal object count means
  // that it was reused, not built anew.
  LoadingAnywhere::Hide({}, {kNoOwner, [] { LoadingAnywhere::Show(LoadingAnywhere::kAdPath); }});
  EXPECT_TRUE(LoadingAnywhere::Loading());
  EXPECT_EQ(Scenes::ObjectCount(), objects);
  LoadingAnywhere::Hide();
  EXPECT_FALSE(IsVisible(LoadingAnywhere::kAdPath));
}

TEST_F(LoadingTest, HidingWhatIsNotThereWarnsAndStillCallsBack) {
  LoadingAnywhere::Hide({}, onHide);
  LoadingAnywhere::Hide(LoadingAnywhere::kAdPath, onHide);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(log.warnings.size(), 2U);
}

}  // namespace
}  // namespace shelfwise
