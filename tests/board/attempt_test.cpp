/*
 * Plays short boards to their end and checks how an attempt starts, is won or lost, and goes on
 * after a revive. Begin deals a board and swaps the revive prompt for a counter, so a loss shows
 * up in offers and the test triggers the revive itself. In between, Play and Drag move the goods
 * and Wait lets time run. Results are read from the stage, the attempt's data, the save, the
 * screens and the recorded events.
 */
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/score/game_clock.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "tests/board/event_recorder.h"
#include "tests/support/board_test.h"

namespace shelfwise {

namespace {

using Reason = GameSessionData::LoseReasonType;

/// Counts the offers of a revive in place of showing them.
class AttemptTest : public BoardTest {
 protected:
  void Begin(const Rows& shelves, const Rules& rules) {
    Deal(shelves, rules);
    // The hook goes on after the deal, since it has to sit on the stage that Deal has set up.
    Stage().showRevivePrompt = {kNoOwner, [this](auto) { ++offers; }};
  }

  /// One move leaves this board with no free slot.
  void BeginJammed(const Rules& rules) {
    // Moving a empties the front row, so b c d comes forward while the other shelf becomes e f a:
    // six slots, six goods.
    Begin({"a _ _ | b c d", "e f _"}, rules);
    Play({0, 0}, {1, 2});
  }

  // Stage 5 is what a deal without a stage number runs, as the event names in these tests show.
  static int Defeats() { return UserStageProgress::GetStageSave(5).defeatCountBeforeWin; }

  // Begin leaves the count alone, so a test that loses on several boards has to reset it.
  int offers = 0;
};

TEST_F(AttemptTest, EarlyStagesStartByThemselvesAndLaterOnesThroughTheBoosterPopup) {
  Open({"a a _", "a _ _"}, {.stage = 5});
  // The two waits bracket the automatic start between 1.1 and 1.25 seconds.
  Wait(1.1);
  EXPECT_FALSE(Stage().HasStarted());
  EXPECT_FALSE(Board().shelves[0].slots[0]) << "the shield is up";
  Wait(0.15);
  EXPECT_TRUE(Stage().HasStarted());

  Open({"a a _", "a _ _"}, {.stage = 6, .seconds = 60});
  Wait(3);
  EXPECT_TRUE(Stage().FinishedGameStartAnim());
  EXPECT_FALSE(Stage().HasStarted());
  // The full 60 seconds remain after three seconds of waiting, as the clock holds until the stage
  // has started.
  EXPECT_EQ(Board().secondsLeft, 60);
  EXPECT_EQ(Events("PopBooster_Show").size(), 1U);
}

TEST_F(AttemptTest, AWinIsSavedReportedAndShownAfterAMoment) {
  Begin({"a a _", "a k _"}, {.moves = 1});
  // This defeat shows in the report below: one win in two attempts gives a first_win_rate of 0.5.
  UserStageProgress::OnLoseStage(5);
  GameEvent::TriggerPowerupUseBegin("time_booster");
  Play({1, 0}, {0, 2});

  // The key k is still on its shelf, so a win needs the goods gone but not the keys.
  EXPECT_TRUE(Stage().HasWon());
  EXPECT_EQ(offers, 0) << "the last move won";
  EXPECT_TRUE(UserStageProgress::GetStageSave(5).isCompleted);
  EXPECT_EQ(Events("Gameplay_Win_Stage_5").at(0).dump(),
            R"({"play_time_sec":0.5,"move":1,"revive":0,"highest_combo":0,"coin_earn":3,"shuffle_used":0,)"
            R"("clone_swap_used":0,"match_wand_used":0,"magnet_used":0,"add_shelf_used":0,"multiply_income_used":0,)"
            R"("time_booster_used":1,"first_win_rate":0.5})");
  Wait(1.2);
  EXPECT_EQ(Ui().TopScreen(), "GameSort");
  Wait(0.4);
  EXPECT_EQ(Ui().TopScreen(), "ResultWin");
  EXPECT_EQ(Clock::TimeScale(), 1);

  Begin({"a a _", "a k _"}, {});
  Play({1, 0}, {0, 2});
  EXPECT_FALSE(Events("Gameplay_Win_Stage_5").at(1).contains("first_win_rate"));
}

TEST_F(AttemptTest, TimeRunsOutOnceAndARevivesMinuteEndsInTheFinalLoss) {
  Begin({"a a _", "a _ _"}, {.seconds = 2});
  GameEvent::Trigger(GameEvent::Type::Pause);
  Wait(3);
  EXPECT_EQ(Board().secondsLeft, 2);
  GameEvent::Trigger(GameEvent::Type::UnPause);
  Wait(3.1);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Attempt().LoseReason, Reason::OutOfTime);
  // Over six seconds have passed, but the paused ones do not count as played.
  EXPECT_EQ(Attempt().TimePlayedSec, 2);

  // Read after the first loss, so the difference below is the ticket that the final loss takes.
  const int lives = UserLifeTicket::GetTicket();
  GameEvent::TriggerRevive();
  EXPECT_EQ(Board().secondsLeft, 60);
  EXPECT_TRUE(Ui().Shows("01 : 00"));
  Wait(61);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Ui().TopScreen(), "ResultLose");
  EXPECT_EQ(UserLifeTicket::GetTicket(), lives - 1);
  // The save counts both losses, while the lose event is sent once for the whole attempt.
  EXPECT_EQ(Defeats(), 2);
  EXPECT_EQ(Events("Gameplay_Lose_Stage_5").size(), 1U);
}

TEST_F(AttemptTest, MovesRunOutAndAReviveGivesTwentyMore) {
  Begin({"a b _", "_ _ _"}, {.moves = 2});
  // The magnet costs no move: with two allowed, the first Play below still leaves one.
  GameEvent::TriggerPowerupUseBegin("magnet");
  Play({0, 0}, {1, 0});
  EXPECT_FALSE(Stage().HasLost());
  Play({1, 0}, {1, 1});
  EXPECT_TRUE(Stage().HasLost());
  EXPECT_EQ(Attempt().LoseReason, Reason::OutOfMove);

  GameEvent::TriggerRevive();
  EXPECT_FALSE(Stage().HasLost());
  EXPECT_EQ(Board().movesLeft, 20);
  EXPECT_EQ(Attempt().LoseReason, Reason::NotSet);
}

TEST_F(AttemptTest, AKeyInReachKeepsAFullBoardGoingUntilItIsUsed) {
  Begin({"k a _", "b c d", "lock1: e f g", "h _ _ | i j b"}, {});
  const EventRecorder events;
  // Taking h away brings i j b forward and fills the last slot, but k can still go to the lock.
  Play({3, 0}, {0, 2});
  EXPECT_EQ(Shelves(), Rows({"k a h", "b c d", "e f g", "i j b"}));
  EXPECT_EQ(events.Count("OutOfPossibleMove"), 0);

  Play({0, 0}, {2, 1});
  EXPECT_FALSE(ShelfAt(2).IsLocked());
  EXPECT_EQ(events.Count("OutOfPossibleMove"), 1) << "one slot, and no three alike";
}

TEST_F(AttemptTest, TheThirdAlikeBehindALockEndsAStageThatHasNoLimit) {
  Begin({"a a _", "b c _", "lock1: a d e", "f g h"}, {});
  // Two slots are free after b has moved, but the third a is locked in and the board holds no key.
  Play({1, 0}, {0, 2});
  Wait(4);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Attempt().LoseReason, Reason::NotSet);
}

TEST_F(AttemptTest, TheGoodsADoorHidesKeepTheStageGoingAndMovingItLetsThemBeSet) {
  Begin({"a a b", "c d _", "door: a a e", "f g _"}, {});
  const EventRecorder events;
  Play({3, 1}, {1, 2});
  // Drags the door itself, onto the full shelf 1, which uncovers a a e.
  Play({2, 1}, {1, 1});
  EXPECT_TRUE(ShelfAt(1).HasDoor());
  Play({0, 2}, {3, 1});
  Play({2, 0}, {0, 2});
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "c d g", "_ a e", "f b _"}));
  EXPECT_EQ(events.Count("OutOfPossibleMove"), 0);
}

TEST_F(AttemptTest, ASetTheWandClearsWhileTheNoticeShowsWithdrawsIt) {
  Begin({"a b _ | a c _", "d e f | a _ _", "g h _"}, {});
  // Two slots are now free, too few to empty a front row of three, so both a's behind stay out of
  // reach.
  Play({2, 1}, {0, 2});
  ASSERT_TRUE(Stage().outOfMoveNotification->ActiveSelf());

  UserInventory::AddItem("match_wand", 1);
  Tap("match_wand");
  Settle();
  EXPECT_EQ(Attempt().Score, 3);
  Wait(5);
  EXPECT_FALSE(Stage().outOfMoveNotification->ActiveSelf());
  EXPECT_FALSE(Stage().HasLost());
  EXPECT_EQ(offers, 0);
}

TEST_F(AttemptTest, TakingADispensersLastGoodIntoTheLastFreeSlotJamsTheBoard) {
  Begin({"a b _", "c d e", "single: f", "single: g"}, {});
  const EventRecorder events;
  // The dispenser that f leaves is empty afterwards, and the jam is announced all the same.
  Play({2, 0}, {0, 2});
  EXPECT_EQ(events.Count("OutOfPossibleMove"), 1);
  EXPECT_TRUE(Stage().outOfMoveNotification->ActiveSelf());
}

TEST_F(AttemptTest, GoodsThatAMagnetIsPullingDoNotJamTheBoard) {
  Begin({"a _ _ | b c d", "e f _"}, {});
  const EventRecorder events;
  // The move below makes the same full board as BeginJammed, but e, f and b are on their way off
  // it.
  ItemAt({1, 0}).AttractByMagnet({0, 2, -1}, 0.8F);
  ItemAt({1, 1}).AttractByMagnet({0, 2, -1}, 0.8F);
  ItemAt({0, 0}, 1).AttractByMagnet({0, 2, -1}, 0.8F);
  Play({0, 0}, {1, 2});
  EXPECT_EQ(events.Count("OutOfPossibleMove"), 0);
}

TEST_F(AttemptTest, TheNoMoveNoticeLosesOnceWhetherTappedOrLeftAlone) {
  for (const bool tapped : {true, false}) {
    offers = 0;
    BeginJammed({});
    const EventRecorder events;
    Wait(0.4);
    EXPECT_TRUE(Ui().Shows("Shelves are stuck!"));
    // This early tap does nothing; the one 0.4 seconds later loses at once, and without it the
    // notice runs out by itself.
    driver->Tap("OnConfirmOutOfMove");
    Wait(0.4);
    EXPECT_EQ(offers, 0);
    if (tapped) driver->Tap("OnConfirmOutOfMove");
    EXPECT_EQ(offers, tapped ? 1 : 0);

    Wait(4);
    EXPECT_EQ(events.Count("Lose"), 1);
    EXPECT_EQ(Attempt().LoseReason, Reason::NotSet);
    EXPECT_FALSE(Stage().outOfMoveNotification->ActiveSelf());
  }

  std::string used;
  // The board is the one the untapped pass lost. The hook records which powerup the revive asks
  // for.
  Stage().usePowerup = {kNoOwner, [&](const std::string& id) { used = id; }};
  GameEvent::TriggerRevive("shuffle");
  EXPECT_EQ(used, "shuffle");
  EXPECT_EQ(Attempt().ReviveCount, 1);
}

TEST_F(AttemptTest, AStageEndsOnlyOnce) {
  BeginJammed({.seconds = 2});
  // Long enough for both the clock and the notice to run out, yet one loss is counted.
  Wait(6);
  GameEvent::Trigger(GameEvent::Type::Win);
  GameEvent::Trigger(GameEvent::Type::Lose);
  EXPECT_FALSE(Stage().HasWon());
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Defeats(), 1);
  EXPECT_FALSE(Stage().outOfMoveNotification->ActiveSelf());

  GameEvent::TriggerRevive();
  EXPECT_TRUE(Stage().outOfMoveNotification->ActiveSelf()) << "more time does not free a slot";
  GameEvent::Trigger(GameEvent::Type::Win);
  Wait(5);
  EXPECT_FALSE(Stage().HasLost());
  EXPECT_EQ(Events("Gameplay_Win").size(), 1U);
  EXPECT_FALSE(Stage().outOfMoveNotification->ActiveSelf());
}

TEST_F(AttemptTest, ABoardClearedJustTooLateIsWonByTheRevive) {
  Begin({"a a _", "a _ _"}, {.seconds = 60});
  // Drag leaves the set still to clear, so the time runs out between the drop and the clearing.
  Drag({1, 0}, {0, 2});
  GameEvent::Trigger(GameEvent::Type::OutOfTime);
  Settle();
  EXPECT_FALSE(Stage().HasWon());
  GameEvent::TriggerRevive();
  EXPECT_TRUE(Stage().HasWon());
}

}  // namespace

}  // namespace shelfwise
