/*
 * Checks the count of lives, kept in the inventory, against the clock that grows them back, kept
 * in a record of its own. The tests move the wall clock by hand and relaunch the game to show that
 * both survive a restart. A full count is 5 and a life takes 30 minutes; the clock runs only below
 * the full count, and rewards or purchases may exceed it.
 */
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

class LivesTest : public GameTest {
 protected:
  LivesTest() {
    // The price has to be in the assets before the launch; the purchases below are worked out from
    // it.
    assets.Write("ShopData/life_ticket.json", R"({"CoinCost": 900})");
    LaunchBare();
  }

  const LocalTime start = *options.game.player.wallClockStart;
};

TEST_F(LivesTest, LivesGrowBackAcrossARestartAndKeepThePartOfAnInterval) {
  UserLifeTicket::UseTicket(2);
  Clock::SkipWallClock(10min);
  UserLifeTicket::UseTicket();
  EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 0);

  Clock::SkipWallClock(55min);
  LaunchBare();
  // The clock started with the first loss and the second did not restart it. After 65 minutes two
  // intervals are over, so 2 lives become 4, and the start moves on by 60 minutes, which keeps the
  // 5 left over.
  EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 2);
  EXPECT_EQ(UserLifeTicket::GetTicket(), 4);
  EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), start + 60min);

  Clock::SkipWallClock(std::chrono::years(3000));
  UserLifeTicket::Instance().regenTimeInterval = 10s;
  // Some 9 billion intervals have passed, more than an int holds, yet only the one missing life is
  // added. The clock then stops, and asking again without one throws.
  EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 1);
  EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), std::nullopt);
  EXPECT_THROW(UserLifeTicket::CheckRegenLifeTicket(), NullReferenceError);
}

TEST_F(LivesTest, ALifeSpentWhileTheClockRanAheadGrowsBackOnceTheClockIsPutRight) {
  const std::pair<const char*, Ticks> clocks[] = {{"an hour", 1h}, {"a day", 24h}, {"a year", std::chrono::years(1)}};
  for (const auto& [by, ahead] : clocks) {
    Clock::SkipWallClock(ahead);
    UserLifeTicket::UseTicket();
    Clock::SkipWallClock(-ahead);
    LaunchBare();
    const LocalTime corrected = Clock::Now();
    // The stored start now lies in the future. This check moves it to the corrected time, so that
    // the life needs 30 minutes from here and not the whole stretch that the clock was ahead.
    EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 0) << "ahead by " << by;
    EXPECT_EQ(UserLifeTicket::GetTicket(), 4);

    Clock::SkipWallClock(10min);
    LaunchBare();
    EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), corrected) << "ahead by " << by;
    Clock::SkipWallClock(20min);
    EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 1) << "ahead by " << by;
    EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), std::nullopt);
  }
}

TEST_F(LivesTest, RewardsAboveTheMaximumAreKeptAndStopTheClock) {
  UserLifeTicket::UseTicket();
  UserLifeTicket::AddTicket(3);
  UserLifeTicket::UseTicket(2);
  // 5 - 1 + 3 - 2 is 5 again, a full count, so no clock runs until the next loss starts a new one.
  EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), std::nullopt);
  UserLifeTicket::UseTicket();
  EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), start);

  // Added straight to the inventory, the lives do not stop the clock, so the check must cope with
  // 7 lives and a running clock.
  UserInventory::AddItem(ItemsId::LifeTicket, 3);
  Clock::SkipWallClock(1h);
  EXPECT_EQ(UserLifeTicket::CheckRegenLifeTicket(), 0);
  EXPECT_EQ(UserLifeTicket::GetTicket(), 7);
}

TEST_F(LivesTest, TheUnlimitedWindowLetsThePlayerInUntilItEnds) {
  UserLifeTicket::UseTicket(5);
  EXPECT_TRUE(UserLifeTicket::OutOfLife());
  UserLifeTicket::AddUnLimitedTime(1);
  Clock::SkipWallClock(30min);
  UserLifeTicket::AddUnLimitedTime(1);
  // The second hour is added to the end of the window and not to the present, which would give
  // only an hour and a half.
  EXPECT_EQ(UserLifeTicket::GetUnlimitedTime(), start + 2h);

  UserLifeTicket::UseTicket(6);
  EXPECT_EQ(UserLifeTicket::GetTicket(), -1);
  EXPECT_FALSE(UserLifeTicket::OutOfLife());
  Clock::SkipWallClock(90min);
  // Exactly two hours have passed, so the window no longer counts at the very moment of its end.
  EXPECT_TRUE(UserLifeTicket::OutOfLife());
}

TEST_F(LivesTest, TheCountAndTheClockOfLivesReachStorageInOneCommit) {
  UserInventory::AddCurrency(CurrencyType::Money, 900);
  UserLifeTicket::Instance();  // Its first record is stored when it is first used.
  const auto commits = RecordCommits();
  // The changes build on each other and must run in this order: 5 lives drop to 3, grow to 4, and
  // the 900 coins buy the fifth, which stops the clock.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a loss that starts the clock", [] { UserLifeTicket::UseTicket(2); }},
      {"a life that grows back",
       [] {
         Clock::SkipWallClock(30min);
         UserLifeTicket::CheckRegenLifeTicket();
       }},
      {"a purchase that fills the lives", [] { UserLifeTicket::TryBuyTicket(1); }},
  };
  for (const auto& [change, make] : changes) {
    commits->clear();
    make();
    // Two commits would let a kill between them leave a count that does not match its clock.
    EXPECT_THAT(*commits, ElementsAre(ElementsAre(Key("USER_INVENTORY"), Key("USER_LIFE_TICKET")))) << change;
  }
  EXPECT_EQ(UserLifeTicket::GetTicket(), 5);
  EXPECT_EQ(UserLifeTicket::GetBeginRegenTime(), std::nullopt);
}

TEST_F(LivesTest, BuyingNeedsTheWholePrice) {
  UserInventory::AddCurrency(CurrencyType::Money, 1799);
  EXPECT_FALSE(UserLifeTicket::TryBuyTicket(2));
  // The price of so many lives overflows an int, and a wrapped total could look affordable.
  EXPECT_FALSE(UserLifeTicket::TryBuyTicket(std::numeric_limits<int>::max()));
  UserInventory::AddCurrency(CurrencyType::Money, 1);
  EXPECT_TRUE(UserLifeTicket::TryBuyTicket(2));
  EXPECT_EQ(UserLifeTicket::GetTicket(), 7);
  EXPECT_EQ(UserInventory::GetCurrencyOwned(CurrencyType::Money), 0);
}

}  // namespace
}  // namespace shelfwise
