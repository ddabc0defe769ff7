// A full-screen advertisement over the board holds the stage still, though game time runs on beneath it.
#include "ads/facade/ads_utils.h"
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/score/combo_counter.h"
#include "board/score/score_manager.h"
#include "board/shelves/shelf.h"
#include "engine/clock.h"
#include "engine/graphics/clip_player.h"
#include "engine/scene_object.h"
#include "tests/support/board_test.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

class AdCoverTest : public BoardTest {
 public:
  using BoardTest::Drag;
  using BoardTest::Play;
  using BoardTest::Rows;
  using BoardTest::Rules;
  using BoardTest::RunUntil;
  using BoardTest::Wait;

  static bool Pulses(Slot slot) {
    const MatchableRenderer& model = *ItemAt(slot).CurrentRenderer();
    return model.clipPlayer->IsPlaying(model.clips.hintAnim);
  }
  static float BeltAt() { return ShelfAt(3).Object().Position().x; }
  static float ComboSecondsLeft() { return Stage().ScoreManager().ComboCounter().RetainDuration(); }

 protected:
  /// As the lock's button does.
  void Cover() {
    AdsUtils::ShowReward(AdPlacement::Unlock_Shelf_Rewarded_208, {});
    ASSERT_TRUE(RunUntil([this] { return Ui().ad == "rewarded"; }));
  }
  void Uncover() {
    Tap("CloseAd");
    ASSERT_TRUE(RunUntil([this] { return Ui().ad.empty(); }));
  }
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

// Each timer of the board, alone under a card that the player watches for longer than it would take to run out.

struct Timer {
  const char* name;
  AdCoverTest::Rows shelves;
  AdCoverTest::Rules rules;
  /// Sets it going, on a board that has just started.
  std::function<void(AdCoverTest&)> begin;
  /// Moves while it runs.
  std::function<double()> reading;
  /// Of play after the card closes, by which it must have moved.
  double secondsToMove;
};

class EachTimer : public AdCoverTest, public testing::WithParamInterface<Timer> {};

TEST_P(EachTimer, StandsStillUnderTheCardAndRunsOnAfterIt) {
  const Timer& timer = GetParam();
  Deal(timer.shelves, timer.rules);
  timer.begin(*this);
  Cover();
  const double before = timer.reading();
  Wait(12);
  ASSERT_EQ(Ui().ad, "rewarded");
  EXPECT_EQ(timer.reading(), before);
  EXPECT_THAT(Ui().screens, testing::ElementsAre("GameSort"));

  Uncover();
  Wait(timer.secondsToMove);
  EXPECT_NE(timer.reading(), before);
}

const AdCoverTest::Rows kTwoSets = {"a a _", "a b b", "b _ _"};
const AdCoverTest::Rows kBelts = {"a a _", "a b b", "b _ _", "belt1: c _ _", "belt1: c _ _", "belt1: c _ _"};
const AdCoverTest::Rules kBeltRules = {.more = R"("_conveyorData": [{"_id": 1, "_scrollSpeed": [0.4, 0]}])"};

void JustStarted(AdCoverTest& /*test*/) {}
void ClearASet(AdCoverTest& test) { test.Play({1, 0}, {0, 2}); }
void ThinkAWhile(AdCoverTest& test) { test.Wait(5); }
void Win(AdCoverTest& test) {
  ClearASet(test);
  test.Drag({2, 0}, {1, 0});
  ASSERT_TRUE(test.RunUntil([] { return BoardView::Look().won; }));
}

void Jam(AdCoverTest& test) { test.Play({0, 0}, {1, 2}); }  // Leaves no free slot, and the notice up.

double SecondsLeft() { return BoardView::Look().secondsLeft.value(); }
double ComboSecondsLeft() { return AdCoverTest::ComboSecondsLeft(); }
double Pulses() { return AdCoverTest::Pulses({0, 0}); }
double BeltAt() { return AdCoverTest::BeltAt(); }
double Lost() { return BoardView::Look().lost ? 1 : 0; }
double Screens() { return static_cast<double>(Manager::Stack().size()); }

// The veil before the card holds play too, so the win's wait has most of its time still to run when the card closes.
INSTANTIATE_TEST_SUITE_P(Board, EachTimer,
                         testing::Values(Timer{"TheStageClock", kTwoSets, {.seconds = 90}, JustStarted, SecondsLeft, 1},
                                         Timer{"TheCombo", kTwoSets, {}, ClearASet, ComboSecondsLeft, 1},
                                         Timer{"TheHint", {"a b _", "a c _", "a d _"}, {}, ThinkAWhile, Pulses, 5.5},
                                         Timer{"TheBelts", kBelts, kBeltRules, JustStarted, BeltAt, 1},
                                         Timer{"TheWinScreensWait", kTwoSets, {}, Win, Screens, 3},
                                         Timer{"TheNoMoveNotice", {"a _ _ | b c d", "e f _"}, {}, Jam, Lost, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shelfwise
