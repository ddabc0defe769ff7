/*
 * Checks how the five player records are stored, loaded, repaired and shared with the cloud. A
 * typical test puts a record in the preferences or changes it through its class, relaunches, and
 * compares the record or its exact JSON, so key order and defaults matter too. A relaunch drops
 * what was changed in memory but not saved, which several tests rely on. The last fixture goes
 * further: it forks a process that saves without pause, kills it at varied moments and checks the
 * store it leaves.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "content/shop/skin_data.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedRecordsTest : public GameTest {
 protected:
  // A record is read from the store when its Instance is first used, so a test that wants each one
  // loaded, repaired or reported has to touch them all.
  static void LoadAll() {
    UserInventory::Instance();
    UserStageProgress::Instance();
    UserSkinInventory::Instance();
    UserLifeTicket::Instance();
    UserQuest::Instance();
  }
  static std::string Stored(std::string_view key) { return Preferences::GetString(key); }
  static int Coins() { return UserInventory::GetCurrencyOwned(CurrencyType::Money); }
};

TEST_F(SavedRecordsTest, AFirstRunStoresTheDefaults) {
  LaunchBare();
  LoadAll();
  // The second launch reads back what the first one stored, so the texts below come from the store
  // and not from live objects.
  LaunchBare();
  EXPECT_EQ(Stored("USER_INVENTORY"), R"({"itemsOwned":{},"version":null})");
  EXPECT_EQ(Stored("USER_STAGE_PROGRESS"),
            R"({"stageSavesData":{},"stagesPlayed":0,"lastPlayedStageID":1,"winCoinsUnpaid":false})");
  EXPECT_EQ(Stored("USER_SKIN_INVENTORY"), R"({"idSkinUsing":null,"skinUnlockCounts":{}})");
  EXPECT_EQ(Stored("USER_LIFE_TICKET"), R"({"beginRegenTime":null,"unlimitedTime":null,"version":null})");
  EXPECT_EQ(Stored("USER_QUEST"),
            R"({"NextDailyRewardTime":"03/01/2026 00:00:00","LoginRewardReceived":0,"QuestsProgress":{},)"
            R"("CompletedAllDailyQuestsStreak":0,"NextDailyQuestReset":"03/01/2026 00:00:00"})");
  // Until the cloud's copy has been read, what the cloud backs up holds only defaults.
  for (const char* key : {"USER_INVENTORY", "USER_STAGE_PROGRESS", "USER_SKIN_INVENTORY"}) {
    EXPECT_EQ(Preferences::GetInt(std::string(key) + ".awaitsCloud"), 1) << key;
  }
  EXPECT_TRUE(UserInventory::Instance().HoldsOnlyDefaults());
  // These two records are not among the saves of the cloud container, so they have no cloud copy
  // to wait for and get no mark.
  for (const char* key : {"USER_LIFE_TICKET.awaitsCloud", "USER_QUEST.awaitsCloud"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  }
}

TEST_F(SavedRecordsTest, WhatWasSavedSurvivesARestartAndTheRestDoesNot) {
  LaunchBare();
  // Merely asking for an amount creates the entry with its default of 2, and the later saves of
  // the inventory store it, which is why shuffle leads the expected JSON.
  UserInventory::GetItemOwnedAmount("shuffle");
  UserLifeTicket::UseTicket();
  UserInventory::AddItem(7, 1);
  EXPECT_EQ(UserInventory::GetItemOwnedAmount("7"), 1) << "it names no item, but another build may count it";
  UserStageProgress::OnLoseStage(1);
  UserStageProgress::Instance().Save();
  // From here on nothing is saved: setting an amount does not store it, the money is added with
  // saving off, and CompleteStage leaves storing to an explicit Save. The relaunch therefore shows
  // shuffle at 2, no money, and stage 1 lost once but not completed.
  UserInventory::SetItemOwnedAmount("shuffle", 99);
  UserInventory::AddItem("money", 5, /*saveData=*/false);
  UserStageProgress::CompleteStage(1);

  LaunchBare();
  EXPECT_EQ(UserInventory::Instance().Data().ToJson(),
            R"({"itemsOwned":{"shuffle":2,"life_ticket":4,"7":1},"version":null})");
  EXPECT_EQ(UserLifeTicket::Instance().Data().ToJson(),
            R"({"beginRegenTime":"03/01/2026 09:00:00","unlimitedTime":null,"version":null})");
  EXPECT_EQ(
      UserStageProgress::Instance().Data().ToJson(),
      R"({"stageSavesData":{"1":{"stageID":1,"isCompleted":false,"isUnlocked":false,"timePlayedSecBeforeWin":0.0,)"
      R"("defeatCountBeforeWin":1,"totalReviveUsed":0}},"stagesPlayed":1,"lastPlayedStageID":1,"winCoinsUnpaid":false})");
}

TEST_F(SavedRecordsTest, AnUnreadableRecordIsSetAsideAndTheOthersStay) {
  Store("USER_STAGE_PROGRESS", R"({"stagesPlayed":9})");
  // In order: JSON cut short, a count of the wrong type, null in place of the map, brackets nested
  // deep enough to exhaust the stack of a parser that recurses without a limit, and a preference
  // that is a number instead of a text.
  const PreferenceValue damaged[] = {R"({"itemsOwned":{"money":12)", R"({"itemsOwned":{"money":"12"}})",
                                     R"({"itemsOwned":null})", std::string(100'000, '['), 12};
  // The loop must bind by reference, because the position is worked out from the element's
  // address: the first value gives 1 and the plain name, the second gives 2 and the suffix -2. The
  // store is kept between rounds, so the copies pile up beside each other.
  for (const PreferenceValue& value : damaged) {
    // Each copy set aside keeps its place: the first is what a player would most want back.
    const auto n = &value - damaged + 1;
    const std::string aside = n == 1 ? "USER_INVENTORY.unreadable" : fmt::format("USER_INVENTORY.unreadable-{}", n);
    Store("USER_INVENTORY", value);
    log.Clear();
    LaunchBare();
    LoadAll();
    // The second launch finds the defaults that replaced the damaged record, so the two launches
    // together report one error.
    LaunchBare();
    LoadAll();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("USER_INVENTORY")));
    EXPECT_EQ(*Preferences::Find(aside), value);
    // Checked in each round, because a later damaged value must not overwrite the first copy.
    EXPECT_EQ(*Preferences::Find("USER_INVENTORY.unreadable"), damaged[0]);
    EXPECT_EQ(Stored("USER_INVENTORY"), R"({"itemsOwned":{},"version":null})");
    EXPECT_TRUE(UserInventory::Instance().HoldsOnlyDefaults()) << "in the next run too";
    EXPECT_FALSE(UserStageProgress::Instance().HoldsOnlyDefaults()) << "a store without the mark is the player's own";
    EXPECT_EQ(UserStageProgress::Instance().Data().stagesPlayed, 9);
    Quit();
  }
}

TEST_F(SavedRecordsTest, StoredCountsBelowZeroReadAsZero) {
  // The lowest integer is included because negating it would overflow; it too has to become 0.
  Store("USER_INVENTORY", R"({"itemsOwned":{"money":-50,"magnet":-3,"life_ticket":-2147483648,"skin_2":1}})");
  Store("USER_SKIN_INVENTORY", R"({"skinUnlockCounts":{"skin_3":-4,"skin_4":1}})");
  Store("USER_STAGE_PROGRESS", R"({"stageSavesData":{"1":{"defeatCountBeforeWin":-9}},"stagesPlayed":-3})");
  LaunchBare();
  EXPECT_EQ(UserInventory::Instance().Data().ToJson(),
            R"({"itemsOwned":{"money":0,"magnet":0,"life_ticket":0,"skin_2":1},"version":null})");
  EXPECT_EQ(UserSkinInventory::Instance().Data().ToJson(),
            R"({"idSkinUsing":null,"skinUnlockCounts":{"skin_3":0,"skin_4":1}})");
  const UserStageProgressData& progress = UserStageProgress::Instance().Data();
  EXPECT_EQ(progress.stagesPlayed, 0);
  EXPECT_EQ(progress.stageSavesData.Find("1")->defeatCountBeforeWin, 0);
  // The ticket count was raised from below zero to 0 and not to a full set, so the player has no
  // lives. A repaired count is not an unreadable record, hence the empty log.
  EXPECT_TRUE(UserLifeTicket::OutOfLife());
  EXPECT_THAT(log.errors, IsEmpty());
}

// A newer build may sell an item or a skin that this one lacks: what it stored must outlive a launch of this one.
TEST_F(SavedRecordsTest, AnIdOfAnItemsShapeIsKeptKnownOrNotAndAnyOtherIsDropped) {
  // Kept ids consist of lower-case letters, digits and underscores, whether this build knows them
  // or not. An upper-case letter, a slash, a dot, a space or an empty id gets the entry dropped.
  const std::pair<std::string, bool> ids[] = {{"magnet", true},  {"skin_2", true}, {"golden_wand", true},
                                              {"skin_99", true}, {"7", true},      {"../../etc", false},
                                              {"Magnet", false}, {"", false},      {"skin/2", false},
                                              {"skin.2", false}, {"..", false},    {"gold wand", false}};
  for (const auto& [id, kept] : ids) {
    SCOPED_TRACE(id);
    const std::string entry = fmt::format(R"("{}":4)", id);
    // Doubled braces are literal ones for fmt. For magnet the stored text is
    // {"itemsOwned":{"money":5,"magnet":4}}; money shows that dropping a bad entry leaves its
    // neighbour alone.
    Store("USER_INVENTORY", fmt::format(R"({{"itemsOwned":{{"money":5,{}}}}})", entry));
    Store("USER_SKIN_INVENTORY", fmt::format(R"({{"idSkinUsing":"{}","skinUnlockCounts":{{{}}}}})", id, entry));
    log.Clear();
    LaunchBare();
    EXPECT_EQ(UserInventory::Instance().Data().ToJson(),
              fmt::format(R"({{"itemsOwned":{{"money":5{}}},"version":null}})", kept ? "," + entry : ""));
    // An empty skin in use is the default one.
    const std::string worn = kept || id.empty() ? fmt::format(R"("{}")", id) : "null";
    EXPECT_EQ(UserSkinInventory::Instance().Data().ToJson(),
              fmt::format(R"({{"idSkinUsing":{},"skinUnlockCounts":{{{}}}}})", worn, kept ? entry : ""));
    ASSERT_TRUE(UserSkinInventory::GetSkinDataUsing());
    // Among these ids only skin_2 is a skin this build can show. An unknown one such as skin_99
    // stays in the record as the skin in use, while skin_1 is shown in its place.
    EXPECT_EQ(UserSkinInventory::GetSkinDataUsing()->GetId(), id == "skin_2" ? "skin_2" : "skin_1");
    EXPECT_THAT(log.errors, IsEmpty()) << "what was dropped never reached the assets";
  }
}

TEST_F(SavedRecordsTest, ItemsAndSkinsOfANewerBuildGoBackToTheStoreAndTheCloudUnchanged) {
  const std::string inventory =
      R"({"itemsOwned":{"money":5,"life_ticket":5,"golden_wand":4,"skin_99":1},"version":null})";
  const std::string skins = R"({"idSkinUsing":"skin_99","skinUnlockCounts":{"skin_98":1}})";
  data.Write("cloud/SaveContainer",
             fmt::format(R"({{"Id":"SaveContainer","Saves":{{"StageProgress":{{"stagesPlayed":9}},)"
                         R"("Inventory":{},"SkinInventory":{}}}}})",
                         inventory, skins));
  Launch();  // A new device: the start-up takes the cloud's copy.
  // The stage count of 9 exists only in the cloud's copy, so seeing it proves the copy was taken.
  // The changes below must come after that, as they are meant to build on the cloud's amounts.
  ASSERT_TRUE(RunUntil([] { return UserStageProgress::Instance().Data().stagesPlayed == 9; }));
  UserInventory::AddCurrency(CurrencyType::Money, 1);
  UserSkinInventory::AddSkinUnlockCount("skin_3");
  // Gives the changed records time to reach the cloud file before it is read.
  Wait(1);

  const std::string earned = R"({"itemsOwned":{"money":6,"life_ticket":5,"golden_wand":4,"skin_99":1},"version":null})";
  const std::string watched = R"({"idSkinUsing":"skin_99","skinUnlockCounts":{"skin_98":1,"skin_3":1}})";
  EXPECT_EQ(Stored("USER_INVENTORY"), earned);
  EXPECT_EQ(Stored("USER_SKIN_INVENTORY"), watched);
  // The money went from 5 to 6 and skin_3 was added, while golden_wand, skin_99 and skin_98 must
  // come through both the store and the cloud untouched.
  const Json cloud = Json::parse(data.Read("cloud/SaveContainer")).at("Saves");
  EXPECT_EQ(cloud.at("Inventory").dump(), earned);
  EXPECT_EQ(cloud.at("SkinInventory").dump(), watched);
  EXPECT_TRUE(UserSkinInventory::GetSkinDataUsing()->IsDefaultSkin()) << "this build has no such skin to show";
}

TEST_F(SavedRecordsTest, AmountsGoBelowZeroButStopAtTheLimitsOfAnInteger) {
  using Limits = std::numeric_limits<int>;
  LaunchBare();
  std::vector<int> told;
  UserInventory::callbackOnCurrencyAcquire().Subscribe(kNoOwner, [&](CurrencyType, int now) { told.push_back(now); });
  UserInventory::AddCurrency(CurrencyType::Money, 300, /*useCallback=*/false);
  // The silent 300 comes first, so -500 gives -200. Adding the lowest integer would overflow and
  // stops at that limit; the highest then gives -1, and once more gives the highest less 1. The
  // final 2 would pass the top by 1 and stops there.
  for (int value : {-500, Limits::min(), Limits::max(), Limits::max(), 2}) {
    UserInventory::AddCurrency(CurrencyType::Money, value);
  }
  EXPECT_THAT(told, ElementsAre(-200, Limits::min(), -1, Limits::max() - 1, Limits::max()));
}

TEST_F(SavedRecordsTest, WinsAndLossesAreCounted) {
  LaunchBare();
  const UserStageProgressData& progress = UserStageProgress::Instance().Data();
  // Asking for stage 5 creates the saves of stages 1 to 5, yet the data still counts as new, since
  // nothing has been played.
  EXPECT_FALSE(UserStageProgress::GetStageSave(5).isUnlocked);
  EXPECT_EQ(progress.stageSavesData.Count(), 5);
  EXPECT_TRUE(UserStageProgress::IsNewData());

  UserStageProgress::OnLoseStage(3);
  UserStageProgress::CompleteStage(3);
  UserStageProgress::CompleteStage(3);
  // A loss after the win still counts as a stage played, making four, but it neither raises the
  // defeats before the win nor moves the last played stage back from 4 to 3.
  UserStageProgress::OnLoseStage(3);
  EXPECT_EQ(progress.stagesPlayed, 4);
  EXPECT_EQ(progress.lastPlayedStageID, 4);
  EXPECT_EQ(UserStageProgress::GetStageSave(3).defeatCountBeforeWin, 1);
  EXPECT_TRUE(UserStageProgress::GetStageSave(4).isUnlocked);

  UserStageProgress::CompleteStage(101);
  EXPECT_EQ(progress.lastPlayedStageID, 102);
  EXPECT_FALSE(UserStageProgress::GetStageSave(10).isCompleted) << "stage 101 only borrows its board";
}

TEST_F(SavedRecordsTest, AWinWhoseScreenNeverPaidIsPaidTheCoinsOfItsOwnAttemptAtTheNextLaunchOnce) {
  struct Case {
    const char* attempt;
    int earlierCoins;
    int coins;
  };
  // The second case is the subtle one: 10 coins of a lost attempt are already stored, and the
  // reset to 0 is not saved by itself. Unless the win also gets that 0 into the store, the next
  // launch would pay the old 10.
  for (const Case& attempt : {Case{"with coins", 0, 8}, Case{"won before any coin, after a lost attempt", 10, 0}}) {
    Quit();
    // SQLite may hold recent writes in the -wal file, so all three files have to go, and only
    // after Quit has let go of them. Otherwise the second case could start with data of the first.
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
      std::filesystem::remove(data.Path() / file);
    LaunchBare();
    UserInventory::AddCurrency(CurrencyType::MoneyGained, attempt.earlierCoins);
    UserInventory::SetItemOwnedAmount(ItemsId::MoneyGained, 0);  // As a stage starts.
    // Adding coins saves the inventory, so the call is left out for zero: it could store the reset
    // and hide the very case under test.
    if (attempt.coins > 0) UserInventory::AddCurrency(CurrencyType::MoneyGained, attempt.coins);
    UserStageProgress::CompleteStage(3);
    UserStageProgress::Instance().Save();
    // The first launch pays the coins; the second must find nothing more to pay, so 8 stays 8 and
    // does not become 16.
    for (int launch = 0; launch < 2; ++launch) {
      LaunchBare();  // After a kill on the win screen.
      UserStageProgress::PayUnpaidWinCoins();
      EXPECT_EQ(Coins(), attempt.coins) << attempt.attempt << ", launch " << launch;
    }
  }
}

TEST_F(SavedRecordsTest, TheLastAdvertisementNeededGrantsASkinAndPutsItInUse) {
  for (const char* file : {"SkinData/skin_1.json", "SkinData/fancy.json"}) assets.Write(file, "{}");
  // Three advertisements are needed. The loop sees counts of 0, 1 and 2 after separate launches,
  // so each view must have been stored, and the third view grants the skin.
  data.Write("remote-config.json", R"({"shop_skin_reward_unlock_number": 3})");
  for (int watched = 0; watched < 3; ++watched) {
    LaunchBare();
    Wait(0.5);
    EXPECT_EQ(UserSkinInventory::GetSkinUnlockCount("fancy"), watched);
    EXPECT_FALSE(UserSkinInventory::IsUnlockSkin("fancy"));
    EXPECT_TRUE(UserSkinInventory::GetSkinDataUsing()->IsDefaultSkin());
    UserSkinInventory::AddSkinUnlockCount("fancy");
  }
  LaunchBare();
  EXPECT_TRUE(UserSkinInventory::IsUnlockSkin("fancy"));
  EXPECT_EQ(Stored("USER_SKIN_INVENTORY"), R"({"idSkinUsing":"fancy","skinUnlockCounts":{"fancy":3}})");
}

class KilledWhileSavingTest : public SavedRecordsTest {
 protected:
  /// Saves three records in turn without end, and writes one byte after each finished round.
  [[noreturn]] void SaveForever(int report) {
    // Runs in the forked child. Each round raises each of the three counters by one, and the byte
    // is written only after all three saves have returned, so a byte received means a round that
    // must be found in the store.
    Guarded([&] {
      LaunchBare();
      do {
        UserInventory::AddCurrency(CurrencyType::Money, 1);
        UserStageProgress::OnLoseStage(10);
        UserStageProgress::Instance().Save();
        ++UserQuest::Instance().Data().LoginRewardReceived;
        UserQuest::Instance().Save();
      } while (write(report, ".", 1) == 1);
    });
    // Reached when the loop ends without the kill. Leaving through _exit skips the exit handlers
    // and buffered output copied from the parent, and the parent sees an exit where it expects a
    // signal.
    _exit(1);
  }

  /// Answers how many rounds the killed process had finished.
  int KillASavingProcess(useconds_t after) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    // The game must not be running in the parent here, because an open SQLite connection must not
    // be carried over a fork.
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) SaveForever(ends[1]);
    // The parent has to close its own writing end, or read would never report the end of the pipe
    // after the child is gone and the loop below would hang.
    close(ends[1]);

    int rounds = 0;
    for (char byte = 0; read(ends[0], &byte, 1) == 1;) {
      // The first byte starts the timer and the kill; later ones are only counted. Bytes still in
      // the pipe outlive the child, so rounds finished during the sleep are counted as well.
      if (++rounds > 1) continue;
      usleep(after);
      kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    // Collects the child so that no zombie stays behind, and shows whether the signal ended it or
    // it had stopped earlier by itself.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return rounds;
  }
};

TEST_F(KilledWhileSavingTest, EveryRecordIsReadableAndNoFinishedSaveIsMissing) {
  constexpr int kKills = 20;
  constexpr useconds_t kLongestRun = 30'000;
  // Seeded by default, so the same row of delays, from 0 to 29,999 microseconds, comes up in each
  // run.
  std::minstd_rand moments;
  std::array<int, 3> before{};
  for (int i = 0; i < kKills; ++i) {
    const int finished = KillASavingProcess(moments() % kLongestRun);
    LaunchBare();
    LoadAll();
    const std::array now{Coins(), UserStageProgress::Instance().Data().stagesPlayed,
                         UserQuest::Instance().Data().LoginRewardReceived};
    for (std::size_t record = 0; record < now.size(); ++record) {
      // The kill may fall inside a round, after some of its saves. With 7 rounds finished and the
      // coins of the eighth already stored, coins have grown by 8 and the other two by 7; less
      // than 7 would be a lost save.
      EXPECT_THAT(now[record] - before[record], testing::AnyOf(finished, finished + 1));
    }
    ASSERT_THAT(log.errors, IsEmpty());
    before = now;
    // Closes the store before the next fork and leaves it to the next child, which counts on from
    // the same values.
    Quit();
  }
}

}  // namespace
}  // namespace shelfwise
