/*
 * Drives UserQuest with a clock the tests move and quest files they write, and checks what it
 * counts, stores and deals. The fixture launches the game and runs the daily check once, so each
 * test begins with day 0 of the circle dealt. Tests then skip the clock, run the check again and
 * read the progress back. A LaunchBare in mid-test is a restart, after which only what was stored
 * remains. The clock begins at 09:00, so 15 hours lead to the first midnight.
 */
#include <fmt/format.h>

#include "content/asset_load_wrapper.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "tests/support/game_test.h"
#include "toolkit/records/stored_time.h"

namespace shelfwise {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = QuestProgress::State;

class QuestsTest : public GameTest {
 protected:
  QuestsTest() {
    // Both quests have a Win task with target 3, so one deed moves both, but Both stays open until
    // StartGame reaches 5.
    WriteQuest("Wins", R"({"Tasks": [{"TaskType": "Win", "TargetValue": 3}]})");
    WriteQuest("Both",
               R"({"Tasks": [{"TaskType": "Win", "TargetValue": 3}, {"TaskType": "StartGame", "TargetValue": 5}]})");
    for (const char* day : {"D1", "D2", "D3"}) WriteQuest(day, R"({"Quests": ["Wins", "Both"]})");
    LaunchBare();
    UserQuest::CheckResetDailyQuest();
  }

  void WriteQuest(const std::string& id, std::string_view text) {
    assets.Write("Quest/QuestData/" + id + ".json", text);
  }
  // CompleteStage does not store the progress by itself; without the Save a later LaunchBare would
  // forget stage 10 and deeds would stop counting.
  static void Unlock() {
    UserStageProgress::CompleteStage(10);
    UserStageProgress::Instance().Save();
  }
  static State StateOf(std::string_view id) { return UserQuest::GetQuestProgress(id).QuestState; }
  static int WinsOf(std::string_view id) { return UserQuest::GetQuestProgress(id).GetTaskProgress("Win").CurrentValue; }
  static const UserQuest::QuestIds& Waiting() { return UserQuest::Instance().GetGivingRewardQuests(); }
  // Skips add up, because each starts from where the clock now stands. The check must run before
  // the day is read, or the index would be that of the set dealt earlier.
  static int DayAfter(Ticks skip) {
    Clock::SkipWallClock(skip);
    UserQuest::CheckResetDailyQuest();
    return UserQuest::GetCurrentDayInDailyCircle();
  }
};

TEST_F(QuestsTest, DeedsCountOnlyAfterTheTenthStageAndSurviveARestart) {
  UserQuest::DoTask("Win");
  Unlock();
  UserQuest::DoTask("Win");
  LaunchBare();
  UserQuest::DoTask("Win");
  LaunchBare();
  // Three wins were done, but the first came before stage 10, so 2 of 3 are stored.
  EXPECT_THAT(Preferences::GetString("USER_QUEST"),
              HasSubstr(R"("Wins":{"QuestId":"Wins","QuestState":1,)"
                        R"("TasksProgress":{"Win":{"CurrentValue":2,"Completed":false}}})"));
  EXPECT_EQ(WinsOf("Both"), 2);
}

TEST_F(QuestsTest, ARewardWaitsFromTheLastTaskUntilItIsClaimed) {
  Unlock();
  UserQuest::DoTask("Win", 3);
  UserQuest::DoTask("StartGame", 4);
  EXPECT_THAT(Waiting(), ElementsAre("Wins"));

  std::vector<State> told;
  // Subscribed after Wins was finished, so that change is not told. The fifth StartGame makes Both
  // tell GivingReward, the extra Win changes no state and tells nothing, and the claim makes Wins
  // tell Done.
  UserQuest::OnQuestUpdated().Subscribe(kNoOwner, [&](const auto&, auto& quest) { told.push_back(quest.QuestState); });
  UserQuest::DoTask("StartGame");
  UserQuest::DoTask("Win");
  UserQuest::OnQuestRewardGiven("Wins");
  EXPECT_THAT(told, ElementsAre(State::GivingReward, State::Done));

  LaunchBare();
  EXPECT_THAT(Waiting(), ElementsAre("Both"));
  EXPECT_EQ(WinsOf("Both"), 3);
}

TEST_F(QuestsTest, AnUnfinishedSetComesAgainAtMidnightWithEveryQuestReset) {
  UserQuest::AddQuestTaskProgress("Wins", {}, 3);
  UserQuest::OnQuestRewardGiven("Wins");
  UserQuest::CompleteQuest("Both");
  DayAfter(15h - 1s);
  EXPECT_EQ(StateOf("Wins"), State::Done);

  // D1 was not completed, so the index stays 0 and its quests start over. The reward of Both that
  // nobody claimed is dropped with them.
  EXPECT_EQ(DayAfter(1s), 0);
  EXPECT_EQ(StateOf("Wins"), State::InProgress);
  EXPECT_EQ(WinsOf("Wins"), 0);
  EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(QuestsTest, TheCircleTurnsOneStepHoweverTheClockJumps) {
  UserQuest::CompleteQuest("D1");
  EXPECT_EQ(DayAfter(5 * 24h), 1);
  EXPECT_EQ(StateOf("D1"), State::Done);

  UserQuest::CompleteQuest("D2");
  EXPECT_EQ(DayAfter(-3 * 24h), 1) << "turning the clock back deals no set";
  EXPECT_EQ(StateOf("D2"), State::GivingReward);
  // Counting from day 0, the jump to day 5 put the next reset at the start of day 6. With the
  // clock back on day 2, the reset has to move to the start of day 3, or this skip would not turn
  // the circle.
  EXPECT_EQ(DayAfter(24h), 2);

  UserQuest::CompleteQuest("D3");
  EXPECT_EQ(DayAfter(24h), 0);
  LaunchBare();
  EXPECT_EQ(StateOf("D1"), State::InProgress);
}

TEST_F(QuestsTest, TheLoginRewardReturnsAtMidnightAndNotByTurningTheClockBack) {
  EXPECT_TRUE(UserQuest::CanGetDailyReward());
  UserQuest::SetNextDailyRewardTime();
  // The skips add up: 48 hours back is 09:00 two days earlier, and the reward returns at the
  // midnight 15 hours after that, not at the old deadline two days later.
  for (const auto& [skip, claimable] : {std::pair<Ticks, bool>{-48h, false}, {15h - 1s, false}, {1s, true}}) {
    Clock::SkipWallClock(skip);
    EXPECT_EQ(UserQuest::CanGetDailyReward(), claimable);
  }
}

TEST_F(QuestsTest, WhatWasClaimedWhileTheClockRanAheadComesBackAtTheFirstMidnightAfterTheClockIsPutRight) {
  const auto daySet = [] { return AssetLoadWrapper::GetDailyQuestId(UserQuest::GetCurrentDayInDailyCircle()); };
  struct Deadline {
    const char* field;
    std::function<void()> claim;
    std::function<bool()> claimable;
  };
  const Deadline deadlines[] = {
      {"NextDailyRewardTime", [] { UserQuest::OnLoginRewardPaid(); }, [] { return UserQuest::CanGetDailyReward(); }},
      {"NextDailyQuestReset",
       [&] {
         UserQuest::CompleteQuest(daySet());
         UserQuest::OnQuestRewardGiven(daySet());
       },
       [&] {
         // The check may turn the circle, so it has to run before daySet reads the current day. A
         // set that is still Done means no new one was dealt.
         UserQuest::CheckResetDailyQuest();
         return StateOf(daySet()) != State::Done;
       }},
  };
  const std::pair<const char*, Ticks> clocks[] = {{"a day", 24h}, {"a year", std::chrono::years(1)}};
  for (const auto& [field, claim, claimable] : deadlines) {
    for (const auto& [by, ahead] : clocks) {
      const auto where = fmt::format("{} ahead by {}", field, by);
      Clock::SkipWallClock(ahead);
      ASSERT_TRUE(claimable()) << where;
      claim();
      Clock::SkipWallClock(-ahead);
      LaunchBare();
      EXPECT_FALSE(claimable()) << where;
      const LocalTime midnight = Clock::Today() + 24h;
      EXPECT_THAT(Preferences::GetString("USER_QUEST"),
                  HasSubstr(fmt::format(R"("{}":"{}")", field, FormatStoredTime(midnight))))
          << where;

      Clock::SkipWallClock(midnight - Clock::Now() - 1s);
      EXPECT_FALSE(claimable()) << where;
      Clock::SkipWallClock(1s);
      EXPECT_TRUE(claimable()) << where;
      // Claiming again leaves the deadline taken for the next round, and 9 hours bring the clock
      // from midnight back to 09:00.
      claim();
      Clock::SkipWallClock(9h);
    }
  }
}

TEST_F(QuestsTest, AQuestWhoseTasksChangedInAnUpdateIsRepairedAndCanBeFinished) {
  Unlock();
  WriteQuest("Wins", R"({"Tasks": [{"TaskType": "Login", "TargetValue": 1}]})");
  LaunchBare();
  // Wins no longer has a Win task, so this deed moves only Both.
  UserQuest::DoTask("Win");
  EXPECT_EQ(UserQuest::GetQuestProgress("Wins").GetTaskProgress("Login").CurrentValue, 0);
  UserQuest::DoTask("Login");
  EXPECT_EQ(StateOf("Wins"), State::GivingReward);
  EXPECT_THAT(log.errors, IsEmpty());

  // DoTask passes over quests that lack the task, as the empty log above shows; naming the quest
  // directly reports the mismatch.
  UserQuest::AddQuestTaskProgress("Both", "Login");
  EXPECT_THAT(log.errors, ElementsAre("This quest does not have this task Login"));
}

}  // namespace
}  // namespace shelfwise
