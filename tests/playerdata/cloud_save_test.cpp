/*
 * Checks how the three local records (stage progress, inventory, skins) and the copy in the cloud
 * are merged and uploaded. The cloud is a file in the test's data folder, so a test can plant a
 * copy, make a service fail or answer late, and read back what was uploaded. In most tests a
 * start-up sync comes first, then a coin is earned to cause an upload, and the coins on both sides
 * show which copy won. The copy with more stages played wins and a tie goes to the local one,
 * except that a local record holding only defaults takes the cloud's entry.
 */
#include "engine/service.h"
#include "playerdata/cloud/earned_since_defaults.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/cloud/save_container.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class CloudSaveTest : public GameTest {
 protected:
  static constexpr auto kCloudFile = "cloud/SaveContainer";
  static constexpr int kLocalCoins = 40;

  // The records are stored before the relaunch so that the game reads them as its own. The 4
  // stages are the mark that the planted copies are measured against: 5 or 30 beats it, 4 ties and
  // 1 loses.
  CloudSaveTest() {
    Store("USER_STAGE_PROGRESS", R"({"stagesPlayed":4})");
    Store("USER_INVENTORY", R"({"itemsOwned":{"money":40}})");
    Store("USER_SKIN_INVENTORY", R"({"idSkinUsing":"mine"})");
    Relaunch();
  }

  void Relaunch() {
    LaunchBare();
    Wait(0.5);  // For analytics.
  }
  /// A copy with 300 coins and no skins.
  void PutInCloud(int stagesPlayed) {
    const Json saves{{"StageProgress", {{"stagesPlayed", stagesPlayed}}},
                     {"Inventory", {{"itemsOwned", {{"money", 300}}}}}};
    data.Write(kCloudFile, Json{{"Id", "SaveContainer"}, {"Saves", saves}}.dump());
  }
  /// Answers the seconds that the start-up waited.
  double StartUp() {
    const double start = Clock::RealTime();
    // The 3 is the longest wait in seconds. Tests tell the outcomes apart by it: under 1 means
    // that the cloud answered, over 2.99 that the whole wait was used up.
    const Task<> startUp = GpgSaveUtils::Instance().CoInit(3);
    EXPECT_TRUE(RunUntil([&] { return !startUp.IsRunning(); }));
    return Clock::RealTime() - start;
  }
  // Signs in without the start-up sync, so nothing has been merged when the first upload is due.
  void SignInOnly() {
    GooglePlayGamesWrapper::Instance().Initialize();
    Wait(0.5);
  }
  // The coin changes the inventory, which sets off an upload, and the second of waiting lets it
  // reach the cloud file.
  void EarnACoin() {
    UserInventory::AddCurrency(CurrencyType::Money, 1);
    Wait(1);
  }
  static int Coins() { return UserInventory::GetCurrencyOwned(CurrencyType::Money); }
  int CloudCoins() const {
    // Throws when the file is missing or has no such entry, so tests that expect no copy read the
    // file directly.
    return Json::parse(data.Read(kCloudFile)).at("/Saves/Inventory/itemsOwned/money"_json_pointer).get<int>();
  }
};

TEST_F(CloudSaveTest, ASecondDeviceGetsTheFirstOnesProgress) {
  EXPECT_LT(StartUp(), 1);
  UserSkinInventory::UnlockSkin("skin_2");
  UserStageProgress::CompleteStage(2);
  UserStageProgress::Instance().Save();
  EarnACoin();
  EXPECT_THAT(Events("GoogleGame_SignIn_Success"), SizeIs(1));
  EXPECT_THAT(Events("GoogleGame_Save_Success"), SizeIs(4));
  const auto stored = [] {
    return Preferences::GetString("USER_STAGE_PROGRESS") + Preferences::GetString("USER_INVENTORY") +
           Preferences::GetString("USER_SKIN_INVENTORY");
  };
  // The raw text of all three records is compared, so a field lost or reordered on the way through
  // the cloud shows up too.
  const std::string first = stored();

  const TempFolder second;
  // The link gives the second device the same cloud but its own empty preferences.
  std::filesystem::create_directory_symlink(data.Path() / "cloud", second.Path() / "cloud");
  options.game.player.dataFolder = second.Path();
  Relaunch();
  StartUp();
  // The second launch reads the records back from storage, which shows that the merge was stored
  // and not just held in memory.
  Relaunch();
  EXPECT_EQ(stored(), first);
  EXPECT_THAT(log.errors, IsEmpty());
  // The game runs in the second folder, which is a local of this test and goes before the fixture
  // does, so the game has to end first.
  Quit();
}

// The recorder keeps each Write as one element, so a single outer element means a single write.
// The skins are absent from it because the cloud copy has none, and the local choice stays.
TEST_F(CloudSaveTest, AMergeReachesStorageInOneWriteAndKeepsWhatTheCloudLacks) {
  struct Recorder : PreferenceBackend {
    Values ReadAll() override { return {}; }
    void Write(const Changes& changes) override { writes.push_back(changes); }
    std::vector<Changes> writes;
  };
  PutInCloud(30);
  // Reading the coins loads the inventory while the real storage is still in place, and saving
  // empties what is pending, so that the recorder sees the merge alone.
  EXPECT_EQ(Coins(), kLocalCoins);
  Preferences::Save();
  const auto recorder = std::make_shared<Recorder>();
  Provide<PreferenceBackend>(recorder);

  StartUp();
  EXPECT_THAT(recorder->writes,
              ElementsAre(ElementsAre(testing::Key("USER_INVENTORY"), testing::Key("USER_STAGE_PROGRESS"))));
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(UserSkinInventory::Instance().Data().idSkinUsing, "mine");
}

TEST_F(CloudSaveTest, WithAsManyStagesPlayedTheLocalCopyWins) {
  PutInCloud(4);
  StartUp();
  EXPECT_THAT(log.all, Contains("Local save is played more, local save will be used."));
  EarnACoin();
  EXPECT_EQ(CloudCoins(), kLocalCoins + 1);
}

TEST_F(CloudSaveTest, AFailedSignInUsesUpTheWaitAndUploadsNothing) {
  driver->SetService("cloudSignIn", "fail");
  // A failed sign-in does not end the wait early; the upper bound leaves about a second for the
  // rest of the start-up.
  EXPECT_THAT(StartUp(), testing::AllOf(testing::Ge(2.99), testing::Le(4.1)));
  EarnACoin();
  EXPECT_EQ(data.Read(kCloudFile), "");
  EXPECT_THAT(Events("GoogleGame_SignIn_Failed"), ElementsAre(Json{{"message", "InternalError"}}));
  EXPECT_THAT(log.warnings, ElementsAre("Try sign in google play fail. Reason Canceled"));
}

TEST_F(CloudSaveTest, ACopyThatArrivesAfterTheWaitStillMergesAndIsNotOverwrittenMeanwhile) {
  PutInCloud(30);
  // The answer takes 4 seconds, one more than the start-up waits, so the coin below is earned
  // before the copy arrives.
  driver->SetService("cloudRead", "ok", 4);
  StartUp();
  EarnACoin();
  EXPECT_EQ(Coins(), kLocalCoins + 1);
  int coinsShown = 0;
  Owner counter;
  UserInventory::callbackOnCurrencyAcquire().Subscribe(&counter, [&coinsShown](CurrencyType type, int amount) {
    if (type == CurrencyType::Money) coinsShown = amount;
  });
  Wait(10);
  // The better copy replaces the inventory whole: the result is 300 and not 301, since the local
  // record was intact and not merely defaults. The subscriber must hear of it, or the screen would
  // go on showing 41.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(coinsShown, 300);
  EXPECT_EQ(CloudCoins(), 300);
}

// The sign-in takes 5 seconds and the wait ends after 3, so no merge happens. With 5 stages in the
// cloud against 4 here, the first coin stays local. A lost stage also counts as played, which
// makes it 5 to 5, and the tie lets the next upload through with 40 + 2 coins.
TEST_F(CloudSaveTest, AfterALateSignInABetterCopyIsLeftAloneUntilThePlayerCatchesUp) {
  PutInCloud(5);
  driver->SetService("cloudSignIn", "ok", 5);
  StartUp();
  Wait(3);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("took more time than allowed")));
  EarnACoin();
  EXPECT_EQ(Coins(), kLocalCoins + 1);
  EXPECT_EQ(CloudCoins(), 300);
  EXPECT_THAT(log.all, Contains("Cloud upload skipped: the cloud save has 5 stages played, the local one 4."));

  UserStageProgress::OnLoseStage(1);
  EarnACoin();
  EXPECT_EQ(CloudCoins(), kLocalCoins + 2);
}

// The local copy is ahead, 4 stages to 1, so an upload would be right, but that is unknown until a
// read is answered. A failed read and one that never answers each cost a coin's upload; the third
// coin then carries all three, 43.
TEST_F(CloudSaveTest, NothingIsUploadedUntilAReadHasBeenAnswered) {
  PutInCloud(1);
  SignInOnly();
  for (const char* outcome : {"fail", "silent"}) {
    driver->SetService("cloudRead", outcome);
    EarnACoin();
    EXPECT_EQ(CloudCoins(), 300);
  }
  driver->SetService("cloudRead", "ok");
  Wait(30);
  EarnACoin();
  EXPECT_EQ(CloudCoins(), kLocalCoins + 3);
  EXPECT_THAT(Events("GoogleGame_Save_Success"), IsEmpty()) << "only the start-up subscribes analytics";
}

TEST_F(CloudSaveTest, DamagedBytesAreRefusedAndLaterReplaced) {
  PutInCloud(30);
  const std::string whole = data.Read(kCloudFile);
  // In order: cut short by a byte, valid but padded beyond the size limit, nested 100,000 deep,
  // not UTF-8, and valid JSON without the expected container.
  const std::string damaged[] = {whole.substr(0, whole.size() - 1), whole + std::string(SavedGames::kMaxBytes, ' '),
                                 R"({"Saves":)" + std::string(100'000, '['), "\xFF\xFE", R"({"itemsOwned":{}})"};
  int coins = kLocalCoins;
  for (const std::string& bytes : damaged) {
    data.Write(kCloudFile, bytes);
    Relaunch();
    // Cleared after the relaunch, so that the one error expected below comes from this start-up.
    log.Clear();
    EXPECT_GT(StartUp(), 2.99);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("is unreadable")));
    EarnACoin();
    // Local coins survive the relaunches, so each pass uploads one more than the last, from 41 to
    // 45.
    EXPECT_EQ(CloudCoins(), ++coins);
  }
}

TEST_F(CloudSaveTest, AnUnreadableLocalRecordTakesTheCloudsEntryWithWhatWasEarnedSince) {
  // As many stages played on both sides, but the local inventory and skins are unreadable.
  const std::string cloud =
      R"({"Id":"SaveContainer","Saves":{"StageProgress":{"stagesPlayed":5},)"
      R"("Inventory":{"itemsOwned":{"money":5000,"magnet":9}},"SkinInventory":{"idSkinUsing":"skin_2"}}})";
  for (const bool startUp : {true, false}) {
    Store("USER_STAGE_PROGRESS", R"({"stagesPlayed":5})");
    // The amount is a string where a number belongs, so the record cannot be read and falls back
    // to defaults, which lets the cloud's entry in despite the tie in stages.
    Store("USER_INVENTORY", R"({"itemsOwned":{"money":"5000"}})");
    Store("USER_SKIN_INVENTORY", R"({"idSkinUsing":7})");
    data.Write(kCloudFile, cloud);
    Relaunch();
    if (startUp) {
      StartUp();
    } else {
      SignInOnly();  // The first upload reads the cloud's copy first, and the coin that it was made for stays.
    }
    EarnACoin();
    EXPECT_EQ(Coins(), 5001);
    EXPECT_EQ(CloudCoins(), 5001);
    EXPECT_EQ(UserInventory::GetItemOwnedAmount(ItemsId::PU_Magnet), 9);
    EXPECT_EQ(UserSkinInventory::Instance().Data().idSkinUsing, "skin_2");
    EXPECT_THAT(log.all, Contains("The local Inventory holds only defaults: the cloud save's copy is used, with what "
                                  "was earned since."));

    // A further launch must still give 5001: the earned coin was stored with the merge and is not
    // added a second time.
    Relaunch();
    EXPECT_EQ(Coins(), 5001);
  }
}

TEST_F(CloudSaveTest, ARecordSetAsideOfflineWaitsForTheCloudsCopyAndKeepsWhatWasEarned) {
  const std::string progress = R"({"stageSavesData":{"19":{"stageID":19,"isCompleted":true}},"stagesPlayed":19,)"
                               R"("lastPlayedStageID":20})";
  for (const bool inTheSameRun : {false, true}) {
    Store("USER_STAGE_PROGRESS", progress);
    Store("USER_INVENTORY", "{broken");
    data.Write(kCloudFile, R"({"Id":"SaveContainer","Saves":{"StageProgress":)" + progress +
                               R"(,"Inventory":{"itemsOwned":{"money":1234,"life_ticket":5,"match_wand":3}}}})");
    // Written before the relaunch, so that the read already fails when the start-up first asks for
    // the copy.
    data.Write("services.json", R"({"cloudRead":{"outcome":"fail"}})");
    Relaunch();
    StartUp();
    UserInventory::AddCurrency(CurrencyType::Money, 20);  // The daily gift, say, while the cloud cannot be read.
    UserInventory::AddItem(ItemsId::PU_MatchWand, -1);
    Wait(1);
    // The broken record was replaced by defaults plus what happened since: 20 coins, and 2 wands
    // left after one was spent from the starting 3.
    EXPECT_EQ(Preferences::GetString("USER_INVENTORY"), R"({"itemsOwned":{"money":20,"match_wand":2},"version":null})");

    std::filesystem::remove(data.Path() / "services.json");
    if (inTheSameRun) {
      driver->SetService("cloudRead", "ok");
    } else {
      Relaunch();
      // The record has been saved with 20 coins by now, yet it still counts as defaults after a
      // restart. Without that lasting mark the cloud's 1234 coins would lose to it.
      EXPECT_TRUE(UserInventory::Instance().HoldsOnlyDefaults());
      StartUp();
    }
    UserInventory::AddCurrency(CurrencyType::Money, 120);  // A rewarded advertisement's coins.
    Wait(1);
    const auto owned = [](const Json& itemsOwned) {
      return std::tuple(itemsOwned.at("money").get<int>(), itemsOwned.at("life_ticket").get<int>(),
                        itemsOwned.at("match_wand").get<int>());
    };
    EXPECT_EQ(owned(Json::parse(data.Read(kCloudFile)).at("/Saves/Inventory/itemsOwned"_json_pointer)),
              std::tuple(1374, 5, 2));
    Relaunch();
    EXPECT_FALSE(UserInventory::Instance().HoldsOnlyDefaults());
    EXPECT_EQ(owned(Json::parse(UserInventory::Instance().Data().ToJson()).at("itemsOwned")), std::tuple(1374, 5, 2));
    Quit();
  }
}

TEST_F(CloudSaveTest, OnlyWhatPlainlyAddsUpIsAddedToTheCloudsEntry) {
  UserInventoryData inventory =
      ParseRecord<UserInventoryData>(R"({"itemsOwned":{"money":100,"shuffle":4,"skin_2":1,"money_gain":50}})");
  // The first argument is the cloud's entry and is changed in place; the second is the local
  // record that began from defaults. Money adds up to 130, but shuffles of 4 and 1 give 3, since
  // only the change from the starting count carries over.
  AddEarnedSinceDefaults(
      inventory, ParseRecord<UserInventoryData>(R"({"itemsOwned":{"money":30,"shuffle":1,"magnet":5,"life_ticket":0,)"
                                                R"("skin_2":1,"skin_3":1,"money_gain":8}})"));
  EXPECT_EQ(inventory.ToJson(),
            R"({"itemsOwned":{"money":130,"shuffle":3,"skin_2":1,"money_gain":50,"magnet":5,"life_ticket":0,)"
            R"("skin_3":1},"version":null})")
      << "a skin bought on both sides is owned once, and the last stage's coins go with the entry's mark";

  UserStageProgressData progress = ParseRecord<UserStageProgressData>(
      R"({"stageSavesData":{"3":{"stageID":3,"isCompleted":true}},"stagesPlayed":9,"lastPlayedStageID":10})");
  AddEarnedSinceDefaults(
      progress, ParseRecord<UserStageProgressData>(R"({"stageSavesData":{"1":{"stageID":1,"isCompleted":true},)"
                                                   R"("3":{"stageID":3,"defeatCountBeforeWin":2}},"stagesPlayed":3,)"
                                                   R"("lastPlayedStageID":2})"));
  // Stages played add up, 9 + 3, while the last stage played stays the cloud's. Stage 1 comes over
  // whole, and stage 3 stays completed and gains the local defeats.
  EXPECT_EQ(progress.stagesPlayed, 12);
  EXPECT_EQ(progress.lastPlayedStageID, 10);
  EXPECT_TRUE(progress.stageSavesData.Find("1")->isCompleted);
  EXPECT_TRUE(progress.stageSavesData.Find("3")->isCompleted);
  EXPECT_EQ(progress.stageSavesData.Find("3")->defeatCountBeforeWin, 2);

  UserSkinData skins;
  skins.idSkinUsing = "skin_2";
  skins.skinUnlockCounts["skin_3"] = 1;
  UserSkinData earned;
  earned.idSkinUsing = "skin_4";
  earned.skinUnlockCounts["skin_3"] = 1;
  AddEarnedSinceDefaults(skins, earned);
  // The skin in use stays the cloud's, and the unlock counts add up, 1 + 1.
  EXPECT_EQ(skins.ToJson(), R"({"idSkinUsing":"skin_2","skinUnlockCounts":{"skin_3":2}})");
}

TEST_F(CloudSaveTest, AWinWhoseScreenNeverPaidStaysOwedWhenItsRecordsTakeTheCloudsEntries) {
  // Progress set aside offline, then a win killed on its screen; the cloud's coins of an older stage were paid.
  for (const bool inventoryWaitsToo : {false, true}) {
    Store("USER_STAGE_PROGRESS", R"({"stagesPlayed":1,"winCoinsUnpaid":true})");
    // This key marks the stored record as one that still waits for the cloud's entry, as a record
    // set aside offline would be.
    Store("USER_STAGE_PROGRESS.awaitsCloud", 1);
    Store("USER_INVENTORY", R"({"itemsOwned":{"money":100,"money_gain":8}})");
    if (inventoryWaitsToo) Store("USER_INVENTORY.awaitsCloud", 1);
    data.Write(kCloudFile, R"({"Id":"SaveContainer","Saves":{"StageProgress":{"stagesPlayed":9},)"
                           R"("Inventory":{"itemsOwned":{"money":500,"money_gain":40}}}})");
    Relaunch();
    StartUp();
    UserStageProgress::PayUnpaidWinCoins();
    EXPECT_EQ(UserStageProgress::Instance().Data().stagesPlayed, 10);
    // The win owes the local 8 coins and not the cloud's 40, which were already paid. An inventory
    // that does not wait keeps its 100, giving 108; one that waits adds them to the cloud's 500,
    // giving 608.
    EXPECT_EQ(Coins(), (inventoryWaitsToo ? 600 : 100) + 8) << inventoryWaitsToo;
  }
}

// The cut-off progress cannot be compared with the cloud's 9 stages, so it must not count as fewer
// played. Otherwise the intact inventory of 5000 coins would be replaced by the cloud's 100.
TEST_F(CloudSaveTest, ADamagedRecordTakesTheCloudsEntryAndLeavesTheIntactOnes) {
  Store("USER_STAGE_PROGRESS", R"({"stageSavesData":{"1":{"stageID":1,"isCompl)");
  Store("USER_INVENTORY", R"({"itemsOwned":{"money":5000,"match_wand":9,"shuffle":7}})");
  data.Write(kCloudFile, R"({"Id":"SaveContainer","Saves":{"StageProgress":{"stagesPlayed":9,"lastPlayedStageID":10},)"
                         R"("Inventory":{"itemsOwned":{"money":100}}}})");
  Relaunch();
  StartUp();
  EXPECT_THAT(log.all, Contains(HasSubstr("The local StageProgress holds only defaults")));
  EXPECT_THAT(log.all, Not(Contains(HasSubstr("played more"))));
  EarnACoin();
  EXPECT_EQ(UserStageProgress::Instance().Data().lastPlayedStageID, 10);
  EXPECT_EQ(Coins(), 5001);
  EXPECT_EQ(UserInventory::GetItemOwnedAmount(ItemsId::PU_MatchWand), 9);
  EXPECT_EQ(UserInventory::GetItemOwnedAmount(ItemsId::PU_Shuffle), 7);
  EXPECT_EQ(CloudCoins(), 5001);
  EXPECT_EQ(Json::parse(data.Read(kCloudFile)).at("/Saves/StageProgress/stagesPlayed"_json_pointer), 9);
}

TEST_F(CloudSaveTest, ANewDeviceTakesTheEntriesThatReadAndLeavesAnUnreadableOneInTheCloud) {
  // Three ways to be unreadable: a number beyond the range of a float (about 3.4e38), a string for
  // a count, and an array in place of the object.
  const std::string badProgress[] = {
      R"({"stageSavesData":{"1":{"stageID":1,"isCompleted":true,"timePlayedSecBeforeWin":1e39}},"stagesPlayed":1})",
      R"({"stagesPlayed":"19","lastPlayedStageID":20})", R"([{"stagesPlayed":19}])"};
  for (const std::string& progress : badProgress) {
    const TempFolder device;
    options.game.player.dataFolder = device.Path();
    const std::string copy = R"({"Id":"SaveContainer","Saves":{"StageProgress":)" + progress +
                             R"(,"Inventory":{"itemsOwned":{"money":1000,"shuffle":9}}}})";
    device.Write(kCloudFile, copy);
    Relaunch();
    StartUp();
    Wait(20);
    EXPECT_EQ(Coins(), 1000) << progress;
    EXPECT_EQ(UserInventory::GetItemOwnedAmount(ItemsId::PU_Shuffle), 9);
    EarnACoin();
    const Json inCloud = Json::parse(device.Read(kCloudFile));
    // The upload carries the new coins but must hand the unreadable entry back unchanged, or the
    // player's progress would be overwritten with defaults.
    EXPECT_EQ(inCloud.at("/Saves/StageProgress"_json_pointer), Json::parse(progress)) << progress;
    EXPECT_EQ(inCloud.at("/Saves/Inventory/itemsOwned/money"_json_pointer), 1001) << progress;
    Relaunch();
    EXPECT_TRUE(UserStageProgress::Instance().HoldsOnlyDefaults()) << "until a copy that reads comes";
    // Ends the game while its folder still exists, as the folder is a local of this pass.
    Quit();
  }
}

TEST_F(CloudSaveTest, CountsBelowZeroReadAsZeroAndIdsThatNameNoItemAreDropped) {
  data.Write(kCloudFile, R"({"Saves":{"StageProgress":{"stagesPlayed":30},"Inventory":{"itemsOwned":)"
                         R"({"money":-50,"magnet":-3,"../../etc":5,"life_ticket":-2147483648}}}})");
  StartUp();
  EXPECT_EQ(UserInventory::Instance().Data().ToJson(),
            R"({"itemsOwned":{"money":0,"magnet":0,"life_ticket":0},"version":null})");
}

TEST_F(CloudSaveTest, ACopyTooLargeToWriteBackIsRefusedQuicklyAndLaterReplaced) {
  // About 1 MB of empty stage entries, which take 13 MB written back whole.
  std::string stages;
  for (int stage = 1; stage <= 100'000; ++stage) stages += fmt::format(R"({}"{}":{{}})", stage > 1 ? "," : "", stage);
  data.Write(kCloudFile, R"({"Saves":{"StageProgress":{"stageSavesData":{)" + stages + R"(},"stagesPlayed":30}}})");
  const auto before = std::chrono::steady_clock::now();
  StartUp();
  // The host's steady clock is used because the limit is on real work. A quadratic reader would
  // stand out at 100,000 entries.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
  EXPECT_LT(took.count(), 15) << "reading must stay near-linear";
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("more than a saved game holds")));
  EXPECT_EQ(UserStageProgress::Instance().Data().stagesPlayed, 4);
  EarnACoin();
  EXPECT_EQ(CloudCoins(), kLocalCoins + 1);
}

// Entries are judged one by one: the progress is taken, while an inventory entry shaped like a
// skin record leaves the local coins alone.
TEST_F(CloudSaveTest, AnEntryOfTheWrongKindDoesNotReplaceItsRecord) {
  data.Write(kCloudFile, R"({"Saves":{"StageProgress":{"stagesPlayed":30},"Inventory":{"idSkinUsing":"x"}}})");
  StartUp();
  EXPECT_EQ(UserStageProgress::Instance().Data().stagesPlayed, 30);
  EXPECT_EQ(Coins(), kLocalCoins);
}

TEST_F(CloudSaveTest, FailedRequestsReachAnalytics) {
  driver->SetService("cloudRead", "fail");
  // Unlike a failed sign-in, a failed read is an answer, so the start-up goes on at once.
  EXPECT_LT(StartUp(), 1);
  driver->SetService("cloudRead", "ok");
  driver->SetService("cloudWrite", "fail");
  EarnACoin();
  for (const char* event :
       {"GoogleGame_OpenSavedGame_Failed", "GoogleGame_LoadSaveData_Failed", "GoogleGame_Save_Failed"}) {
    EXPECT_THAT(Events(event), ElementsAre(Json{{"message", "InternalError"}})) << event;
  }
}

TEST_F(CloudSaveTest, DeletingABetterCopyLetsUploadsResume) {
  PutInCloud(30);
  SignInOnly();
  EarnACoin();
  GpgSaveUtils::DeleteCloudSaves();
  Wait(1);
  EXPECT_EQ(data.Read(kCloudFile), "");
  EarnACoin();
  // The first coin was held back by the better copy and is still owned, so the first upload after
  // the deletion brings both.
  EXPECT_EQ(CloudCoins(), kLocalCoins + 2);
}

TEST_F(CloudSaveTest, ThePickerReadsDeletesAndCloses) {
  PutInCloud(30);
  data.Write("cloud/Old", R"({"stageSavesData":{"1":{"isCompleted":true}},"stagesPlayed":1})");
  SignInOnly();
  GooglePlayGamesWrapper::Instance().ShowSelectUI();
  Tap("Pick_Old");
  Wait(0.5);
  EXPECT_THAT(log.all, Contains("true"));
  EXPECT_EQ(UserStageProgress::Instance().Data().stagesPlayed, 4);

  GooglePlayGamesWrapper::Instance().ShowSelectUI();
  Tap("Delete_Old");
  // Deleting leaves the picker open, so it takes a tap of its own to close it, which is reported
  // as the warning below.
  Tap("ClosePicker");
  Wait(0.1);
  EXPECT_EQ(data.Read("cloud/Old"), "");
  EXPECT_THAT(Ui().buttons, IsEmpty());
  EXPECT_THAT(log.warnings, ElementsAre("Select saved game failed. Status: UserClosedUI"));
}

}  // namespace
}  // namespace shelfwise
