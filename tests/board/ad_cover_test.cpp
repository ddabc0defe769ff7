// A full-screen advertisement over the board holds the stage still, though game time runs on beneath it.
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/score/score_manager.h"
#include "board/shelves/shelf.h"
#include "engine/clock.h"
#include "engine/graphics/clip_player.h"
#include "engine/scene_object.h"
#include "tests/support/board_test.h"

namespace shelfwise {
namespace {

class AdCoverTest : public BoardTest {
 protected:
  static bool Pulses(Slot slot) {
    const MatchableRenderer& model = *ItemAt(slot).CurrentRenderer();
    return model.clipPlayer->IsPlaying(model.clips.hintAnim);
  }
  static float BeltAt() { return ShelfAt(3).Object().Position().x; }
};

TEST_F(AdCoverTest, TheClockTheComboTheHintAndTheBeltsStandStillTogether) {
  Deal({"lock1: d d _", "a a _", "a b b", "belt1: b _ _", "belt1: k _ _", "belt1: d _ _"},
       {.seconds = 90, .more = R"("_conveyorData": [{"_id": 1, "_scrollSpeed": [0.4, 0]}])"});
  Play({2, 0}, {1, 2});
  ASSERT_EQ(Stage().ScoreManager().ComboCount(), 1);

  Tap("OnRewardUnlockShelfButton");
  ASSERT_TRUE(RunUntil([this] { return Ui().ad == "rewarded"; }));
  const float secondsLeft = Board().secondsLeft.value();
  const float belt = BeltAt();
  const double gameTime = Clock::GameTime();
  Wait(12);
  ASSERT_EQ(Ui().ad, "rewarded");
  EXPECT_GT(Clock::GameTime() - gameTime, 11);
  EXPECT_EQ(Board().secondsLeft.value(), secondsLeft);
  EXPECT_EQ(Stage().ScoreManager().ComboCount(), 1);
  EXPECT_FALSE(Pulses({2, 1}) || Pulses({2, 2}) || Pulses({3, 0}));
  EXPECT_EQ(BeltAt(), belt);

  Tap("CloseAd");
  ASSERT_TRUE(RunUntil([this] { return Ui().ad.empty(); }));
  Wait(1);
  EXPECT_NE(BeltAt(), belt);
  EXPECT_LT(Board().secondsLeft.value(), secondsLeft);
  Wait(9.5);
  EXPECT_EQ(Stage().ScoreManager().ComboCount(), 0);
}

}  // namespace
}  // namespace shelfwise
