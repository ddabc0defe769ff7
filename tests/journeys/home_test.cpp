/*
 * Plays the home screen as a player would: tests launch the game with a stored player, tap buttons
 * by name and then check screens, coins, events and saved data. ComeBack starts the game again
 * after a stretch of skipped time. While the day's gift is unclaimed the gift popup greets the
 * player, and once it is claimed Home does, so a test has to name the right greeting. HomeJourney
 * covers gifts, shop, settings, backup and scenery; QuestJourney builds on it with a later stage
 * where daily quests are open. What was saved outlives each restart.
 */
#include "content/asset_load_wrapper.h"
#include "content/quests/quest_data.h"
#include "content/shop/skin_data.h"
#include "engine/interface/image.h"
#include "engine/interface/text.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "engine/service.h"
#include "host/headless_device.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "screens/quests/daily_quest_controller.h"
#include "screens/settings/home_settings_controller.h"
#include "screens/shop/shop_popup_controller.h"
#include "services/haptics/vibration_wrapper.h"
#include "tests/support/journey_test.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/settings/hint_toggle.h"

namespace shelfwise {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Key;
using testing::Not;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// Each test starts with a player at stage 4 whose gift is waiting. Nothing runs until the first
// launch, so a test can still change files or the stored player before it.
class HomeJourney : public JourneyTest {
 protected:
  HomeJourney() { StorePlayer({.stage = 4, .loginRewardWaits = true}); }

  /// Starts the game again `seconds` later, and waits for the screen that greets the player.
  void ComeBack(double seconds, const std::string& greeting) {
    // Before the first launch there is no driver, and the seconds are ignored.
    if (driver) driver->Skip(seconds);
    Launch();
    Reach(greeting);
    // Looks once more when things have settled, so that a popup opening over the greeting is
    // noticed.
    Wait(0.6);
    ASSERT_EQ(Ui().TopScreen(), greeting);
  }

  /// Starts the game and leaves the day's gift unclaimed.
  void OpenHome(double secondsLater = 0) {
    ComeBack(secondsLater, "DailyReward");
    Leave("Close", "Home");
  }

  /// Taps the button and waits until the screen that it leads to is at rest.
  void Leave(std::string_view button, const std::string& screen) {
    Tap(button);
    AwaitScreen(screen);
    Wait(0.6);
  }

  void AcceptItems(const std::string& screenBelow) {
    AwaitScreen("ItemReceived");
    Leave("OnOkButton", screenBelow);
  }
};

TEST_F(HomeJourney, AWeekOfGiftsSkipsNoneForMissedDaysAndStartsOver) {
  struct Day {
    int daysAway;
    const char* item;
    int amount;
  };
  // Seven gifts, then the first again. The four days away before the shuffle skip no gift: the
  // next in line is given.
  const Day week[] = {{0, "money", 100}, {1, "match_wand", 1},   {1, "money", 200}, {4, "shuffle", 1},
                      {1, "money", 300}, {1, "time_booster", 1}, {1, "magnet", 1},  {1, "money", 100}};
  for (const Day& day : week) {
    ComeBack(day.daysAway * kDay, "DailyReward");
    const int before = Owned(day.item);
    // A double tap must pay once, which the exact amount below proves.
    DoubleTap("GetDailyReward");
    AcceptItems("Home");
    EXPECT_EQ(Owned(day.item), before + day.amount) << day.item;
  }

  ComeBack(kHour, "Home");
  // The table accounts for 700 coins; the other 500 arrive beside the items it names.
  EXPECT_EQ(Coins(), 100 + 200 + 300 + 500 + 100);
  EXPECT_EQ(Lives(), 5);
  EXPECT_TRUE(Ui().Shows("1200"));
  // Eight starts that ended in a claim and the one an hour later.
  EXPECT_EQ(Events("Home_Show").size(), 9U);
}

TEST_F(HomeJourney, OnlyAnAdvertisementWatchedToItsEndDoublesTheGift) {
  ComeBack(0, "DailyReward");
  Tap("GetDoubleReward");
  SkipAd();
  EXPECT_EQ(Coins(), 0);

  Wait(2);
  DoubleTap("GetDoubleReward");
  WatchAd();
  Wait(3);
  // Twice the 100 of the first day; the restart below shows that it was stored.
  EXPECT_TRUE(Ui().Shows("x200"));
  AcceptItems("Home");
  ComeBack(kHour, "Home");
  EXPECT_EQ(Coins(), 200);
}

TEST_F(HomeJourney, TheGiftCountsDownToMidnightAndOpensAgainInPlace) {
  ComeBack(0, "DailyReward");
  Tap("GetDailyReward");
  AcceptItems("Home");
  Leave("ShowDailyReward", "DailyReward");
  // So the clock began at nine in the morning, and skipping 15 hours passes midnight.
  EXPECT_TRUE(Ui().Shows("14 : 59 : "));
  EXPECT_EQ(Ui().FindButton("GetDailyReward"), nullptr);

  driver->Skip(15 * kHour);
  Wait(1.1);
  EXPECT_TRUE(Ui().Shows("Claim Gift"));
  const int wands = Owned("match_wand");
  Tap("GetDailyReward");
  EXPECT_EQ(Owned("match_wand"), wands + 1);
}

TEST_F(HomeJourney, ButtonsAndTabsReportTheirTapsAndPopupsOpenOnce) {
  OpenHome();
  EXPECT_TRUE(Ui().Shows("Level 4"));
  EXPECT_EQ(Ui().FindButton("OpenDailyQuest"), nullptr);
  // Tabs change the content of Home and not the screen on top.
  Leave("ShopTab", "Home");
  EXPECT_EQ(Ui().FindButton("OnPlayButton"), nullptr);
  EXPECT_EQ(Ui().FindButton("OpenShopPopup"), nullptr) << "the shop is open already";
  Leave("OpenGetMoreCoin", "GetMoreCoinPopup");
  Leave("Close", "Home");
  Leave("SkinTab", "Home");
  Leave("HomeTab", "Home");

  for (const char* button : {"ShowSettings", "OpenShopPopup", "OpenLifePopup", "ShowDailyReward"}) {
    DoubleTap(button);
    Wait(1);
    EXPECT_EQ(Ui().screens.size(), 2U) << button;
    driver->Press(Key::Escape);
    Wait(1);
  }
  DoubleTap("OnPlayButton");
  Reach("GameSort");

  for (const char* event : {"Shop_Show", "Shop_Tab_Tap", "Skin_Tab_Tap", "Home_Tab_Tap", "Home_Setting_Tap",
                            "Home_More_Coin_Tap", "Home_More_Life_Tap", "Home_Play_Tap"}) {
    ASSERT_EQ(Events(event).size(), 1U) << event;
    EXPECT_TRUE(Events(event)[0].at("session_number").is_number_integer()) << event;
  }
  EXPECT_EQ(Events("Home_Play_Tap")[0].at("stage_id").get<int>(), 4);
  EXPECT_EQ(Events("Skin_Show").size(), 1U);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(HomeJourney, TheCoinButtonPaysOnceForOneAdvertisement) {
  OpenHome();
  DoubleTap("OnWatchRewardAd");
  WatchAd();
  Wait(3);
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(std::ranges::count(Ui().texts, "120"), 1);
}

TEST_F(HomeJourney, SettingsLastAndOnlyTapsAreReported) {
  const auto tapEverySwitch = [&] {
    Leave("ShowSettings", "HomeSettings");
    for (const char* name : {"MusicToggle", "SoundToggle", "VibrationToggle", "HintToggle", "NoticeToggle"}) Tap(name);
  };
  const auto expectAll = [&](bool on) {
    EXPECT_EQ(AudioManager::Instance().BgmVolume() > 0, on);
    EXPECT_EQ(AudioManager::Instance().SfxVolume() > 0, on);
    EXPECT_EQ(VibrationWrapper::EnabledVibration(), on);
    EXPECT_EQ(HintToggle::HintEnabled(), on);
    EXPECT_EQ(Preferences::GetInt("NoticeSetting", 1) == 1, on);
  };

  OpenHome();
  expectAll(true);
  tapEverySwitch();
  expectAll(false);
  OpenHome();
  expectAll(false);
  tapEverySwitch();
  OpenHome();
  expectAll(true);
  // Opened once more without a tap: showing the switches must not report anything.
  Leave("ShowSettings", "HomeSettings");

  for (const char* setting : {"Music", "Sfx", "Haptic", "Hint", "Noti"}) {
    EXPECT_EQ(Events(fmt::format("Setting_{}_Off", setting)).size(), 1U) << setting;
    EXPECT_EQ(Events(fmt::format("Setting_{}_On", setting)).size(), 1U) << setting;
  }
}

TEST_F(HomeJourney, LinksOpenTheirAddressesAndTheWebOnlyWhenNoAppTookOver) {
  OpenHome();
  Leave("ShowSettings", "HomeSettings");
  Tap("SendEmail");
  Tap("OpenPrivacyPolicy");
  Tap("OpenCommunity");
  // The pause stands for another app taking over, so no web address follows. The second time
  // nothing pauses the game, and after the wait the web address is opened as well.
  driver->Pause();
  driver->Resume();
  Wait(1.5);
  Reach("HomeSettings");
  DoubleTap("OpenCommunity");
  Wait(1.5);

  const std::vector<std::string> expected{
      "mailto:support@example.com?subject=Shelfwise%20feedback&body=Hello%20Shelfwise%20team%2C%0D%0A%0D%0A",
      "https://www.example.com/shelfwise/privacy", "community://community.example.com/shelfwise",
      "community://community.example.com/shelfwise", "https://community.example.com/shelfwise"};
  EXPECT_EQ(dynamic_cast<HeadlessDevice&>(Service<Device>()).openedUrls, expected);
  // A space becomes %20 and not a plus, & and = are escaped so that text cannot split the address
  // into more fields, and é takes two bytes in UTF-8.
  EXPECT_EQ(HomeSettingsController::MyEscapeURL("1+1 &cc=é"), "1%2B1%20%26cc%3D%C3%A9");
}

TEST_F(HomeJourney, TheBackupPopupTellsWhetherTheSignInWorked) {
  data.Write("services.json", R"({"cloudSignIn": {"outcome": "fail"}})");
  OpenHome();
  Leave("ShowSettings", "HomeSettings");
  Leave("OnBackupButton", "CloudBackup");
  Tap("OnSignInButton");
  Wait(2);
  EXPECT_TRUE(Ui().Shows("Sign in with"));

  // The failed attempt left the button in place, so the same popup can try again with the new
  // outcome.
  driver->SetService("cloudSignIn", "ok");
  Tap("OnSignInButton");
  Wait(2);
  EXPECT_TRUE(Ui().Shows("Signed in"));
  EXPECT_EQ(Ui().FindButton("OnSignInButton"), nullptr) << "being signed in is a state, not a button";
  EXPECT_EQ(Events("GoogleGame_SignIn_Success").size(), 1U);
  Leave("Close", "HomeSettings");
  Leave("Close", "Home");
}

TEST_F(HomeJourney, AfterASignInFromThePopupTheNextSaveIsBackedUpUnderEitherAdManager) {
  for (const bool secondManager : {false, true}) {
    data.Write("remote-config.json", Json{{"use_vorel_ads_manager", secondManager}}.dump());
    // Failing at the start keeps the player signed out in the second round too, although the first
    // has already signed in.
    data.Write("services.json", R"({"cloudSignIn": {"outcome": "fail"}})");
    OpenHome(kDay);
    Leave("ShowSettings", "HomeSettings");
    std::erase_if(log.errors, [](const std::string& line) { return line.find("GDPR Area") != std::string::npos; });
    Leave("OnBackupButton", "CloudBackup");
    driver->SetService("cloudSignIn", "ok");
    Tap("OnSignInButton");
    Wait(2);
    Leave("Close", "HomeSettings");
    Leave("Close", "Home");

    Leave("ShowDailyReward", "DailyReward");
    Tap("GetDailyReward");
    Wait(2);
    const Json backup = Json::parse(data.Read("cloud/SaveContainer")).at("/Saves/Inventory/itemsOwned"_json_pointer);
    const char* gift = secondManager ? "match_wand" : "money";
    // The first round backs up the 100 coins of day one. A day later the gift is a wand, the
    // fourth one owned. A missing item reads as 0 and fails the check instead of throwing.
    EXPECT_EQ(backup.value(gift, 0), secondManager ? 4 : 100);
  }
}

TEST_F(HomeJourney, TheStoredThemeDressesTheStorefront) {
  for (const bool autumn : {false, true}) {
    // The theme is written while no game runs, so the launch has to pick it up.
    Quit();
    Store("FlexTheme_CurrentTheme", autumn ? "Autumn" : "Default");
    OpenHome();
    const SceneObject& root = Manager::MainController()->Object();
    EXPECT_EQ(root.Find("awning")->Get<Image>()->GetPicture().Path().find("Autumn") != std::string::npos, autumn);
    EXPECT_EQ(root.Find("shop_sign")->GetInChildren<Text>()->Tint() != kWhite, autumn);
    EXPECT_EQ(root.Find("pumpkins")->ActiveInHierarchy(), autumn);
    EXPECT_EQ(root.Find("flowers")->ActiveInHierarchy(), !autumn);
  }
}

/// What the pictures of that name cover together, in pixels.
Rect CoveredBy(const SceneObject& storefront, std::string_view name) {
  // Begins inside out, so that the first match sets both corners. With no match it stays that way,
  // and its min.x of 1e9 fails the comparisons with 0.
  Rect covered{Vec2(1e9F), Vec2(-1e9F)};
  for (const Image* image : storefront.GetAllInChildren<Image>()) {
    if (image->Object().Name() != name) continue;
    const Rect shown = image->Transform().ScreenRect();
    covered = {glm::min(covered.min, shown.min), glm::max(covered.max, shown.max)};
  }
  return covered;
}

TEST_F(HomeJourney, TheStreetFillsAWindowOfAnyShape) {
  OpenHome();
  const SceneObject& storefront = *Manager::MainController()->Object().Find("Storefront");
  for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {1536, 2048}, {1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Resize(width, height);
    Wait(0.1);
    // From the bottom up: pavement, fences, sky.
    const Rect sky = CoveredBy(storefront, "sky");
    const Rect pavement = CoveredBy(storefront, "pavement");
    const Rect fences = CoveredBy(storefront, "hedge");
    // Screen space begins at the bottom left, so the sky must reach both sides and the top, the
    // pavement both sides and the bottom, and the fences just both sides.
    EXPECT_LE(sky.min.x, 0);
    EXPECT_GE(sky.max.x, width);
    EXPECT_GE(sky.max.y, height);
    EXPECT_LE(pavement.min.x, 0);
    EXPECT_GE(pavement.max.x, width);
    EXPECT_LE(pavement.min.y, 0);
    EXPECT_LE(fences.min.x, 0);
    EXPECT_GE(fences.max.x, width);
  }
}

// Replaces the base fixture's player before the first launch. At stage 11 the quest button is on
// the home screen, while at stage 4 it is not.
class QuestJourney : public HomeJourney {
 protected:
  QuestJourney() { StorePlayer({.stage = 11, .loginRewardWaits = true, .hasSeenHomeTutorial = true}); }

  /// Plays a tiny stage from the home screen and restarts the game. Answers the coins that it earned.
  int WinStage(int number) {
    const int before = Coins();
    Tap("OnPlayButton");
    ReachStage(number);
    WinTwoSets();
    // Needs the day's gift to be claimed already, or Home would not be the greeting. Each call
    // also moves the clock on by an hour.
    ComeBack(kHour, "Home");
    return Coins() - before;
  }

  void OpenQuests() { Leave("OpenDailyQuest", "DailyQuest"); }

  void ClaimQuest() {
    DoubleTap("ReceiveReward");
    AcceptItems("DailyQuest");
  }

  /// The place of a row from the top, by its description.
  int PlaceOf(const std::string& description) const {
    // Copied, because both iterators must come from the same vector. A text that is not shown gets
    // the vector's size, a place below all others.
    const std::vector<std::string> texts = Ui().texts;
    return static_cast<int>(std::ranges::find(texts, description) - texts.begin());
  }

  int Badges() const { return static_cast<int>(std::ranges::count(Ui().texts, "!")); }
};

TEST_F(QuestJourney, AFinishedDayPaysOnceAndMidnightBringsTheNextSet) {
  WriteStage(11, TinyBoard::TwoSets);
  WriteStage(12, TinyBoard::TwoSets);
  ComeBack(0, "DailyReward");
  Tap("GetDailyReward");
  AcceptItems("Home");
  EXPECT_EQ(Badges(), 1);
  OpenQuests();
  ClaimQuest();
  EXPECT_EQ(Coins(), 100 + 50);
  Leave("OnGoButton", "Home");
  EXPECT_EQ(Badges(), 0);

  int earned = WinStage(11);
  earned += WinStage(12);
  EXPECT_EQ(Badges(), 1);
  OpenQuests();
  EXPECT_TRUE(Ui().Shows("2/3"));
  // Quests ready to claim come first, then unfinished ones, then those already paid.
  EXPECT_LT(PlaceOf("Win 2 levels"), PlaceOf("Play 3 levels"));
  EXPECT_LT(PlaceOf("Try on a shelf skin"), PlaceOf("Log in today"));

  // The third play, a power-up and a skin finish the rest of the set: with the two wins, four
  // quests are left to claim.
  for (const char* task : {"StartGame", "UsePowerup", "ChangeSkin"}) UserQuest::DoTask(task);
  auto& screen = dynamic_cast<DailyQuestController&>(*Manager::TopController());
  screen.ReceiveDayCompleteReward();  // Too early: the quests' own rewards still wait.
  for (int quest = 0; quest < 4; ++quest) ClaimQuest();
  EXPECT_EQ(Coins(), earned + 150 + 60 + 80 + 60);

  const int wands = Owned("match_wand");
  DoubleTap("ReceiveDayCompleteReward");
  // Called past the button, so the method itself has to refuse a second payment. One chest is 200
  // coins and a wand: earned + 350 becomes earned + 550.
  screen.ReceiveDayCompleteReward();
  Wait(0.3);
  EXPECT_TRUE(Ui().Shows("+200"));
  ASSERT_TRUE(RunUntil([this] { return Ui().TopScreen() == "Home"; }, 2)) << "the chest closes the popup";
  Wait(0.6);
  EXPECT_TRUE(Ui().Shows(std::to_string(earned + 550)));
  EXPECT_EQ(Owned("match_wand"), wands + 1);

  // Nine o'clock, one hour for each of the two wins and 15 more make two in the morning of the
  // next day.
  OpenHome(15 * kHour);
  OpenQuests();
  EXPECT_TRUE(Ui().Shows("Win 4 levels"));
  EXPECT_TRUE(Ui().Shows("0/5"));
  EXPECT_EQ(Coins(), earned + 550);
}

TEST_F(QuestJourney, EveryRewardReachesStorageInOneCommitWithTheMarkThatItWasPaid) {
  // D1 holds the set of the first day, cut here to one quest, so that a single claim opens the
  // day's chest.
  assets.Write("Quest/QuestData/D1.json",
               R"({"Quests": ["Once"], "RewardPayouts": [{"Subtype": "money", "Quantity": 7}]})");
  assets.Write("Quest/QuestData/Once.json",
               R"({"Description": "Win once", "Tasks": [{"TaskType": "Win", "TargetValue": 1}],
      "RewardPayouts": [{"Subtype": "money", "Quantity": 5}, {"Subtype": "magnet", "Quantity": 1}]})");
  ComeBack(0, "DailyReward");
  const auto commits = RecordCommits();
  const auto claim = [&](std::string_view button) {
    commits->clear();
    Tap(button);
    Wait(0.1);
    // A save of the quests alone is a deed counted, but the inventory never goes without its claim.
    EXPECT_THAT(*commits, Each(AnyOf(Contains(Key("USER_QUEST")), Not(Contains(Key("USER_INVENTORY")))))) << button;
    // Without this, a tap that saved nothing would satisfy the check above.
    EXPECT_THAT(*commits, Contains(Contains(Key("USER_INVENTORY")))) << button;
  };
  claim("GetDailyReward");
  AcceptItems("Home");
  UserQuest::DoTask("Win");
  OpenQuests();
  claim("ReceiveReward");
  AcceptItems("DailyQuest");
  claim("ReceiveDayCompleteReward");
  Wait(0.7);
  Tap("Close");  // Still hiding when the toasts are over and the popup would close by itself: no second close.
  AwaitScreen("Home");
  Wait(1);
}

TEST_F(QuestJourney, MidnightOnTheHomeScreenRestartsAnUnfinishedSetAndStillCountsTheLogin) {
  OpenHome();
  UserQuest::DoTask("Win");
  OpenQuests();
  ClaimQuest();
  EXPECT_TRUE(Ui().Shows("1/2"));
  Leave("Close", "Home");

  Leave("ShowDailyReward", "DailyReward");
  driver->Skip(kDay);
  Tap("GetDailyReward");
  AcceptItems("Home");
  OpenQuests();
  // An unfinished day repeats its set: the goal is still 2, where the next set asks for 4 wins,
  // but the progress is gone.
  EXPECT_TRUE(Ui().Shows("0/2"));
  ClaimQuest();
  // The login quest pays 50 before and again after midnight, with the first gift of 100 between.
  EXPECT_EQ(Coins(), 50 + 100 + 50);
}

TEST_F(QuestJourney, PlayAdvancesEveryQuestOfEveryDailySet) {
  const auto forEachQuest = [](const auto& visit) {
    for (int day = 0; day < UserQuest::DailyDayCircle; ++day) {
      for (const QuestData* quest : AssetLoadWrapper::LoadDailyQuestData(day)->Quests) {
        visit(UserQuest::GetQuestProgress(quest->Id));
      }
    }
  };
  StorePlayer({.stage = 11, .coins = 1000, .loginRewardWaits = true, .hasSeenHomeTutorial = true});
  // Six kinds with three pieces each, which the magnet and two wands clear without a move by hand.
  WriteStage({"a a b | c c d", "b b d | e e f", "a c _ | d e f", "f _ _"}, {.stage = 11});
  OpenHome();
  // Lets the quests of all days listen, not just today's, so that one playthrough can reach each
  // of them.
  forEachQuest([](QuestProgress& quest) { quest.InitializeListener(); });

  Leave("SkinTab", "Home");
  Tap("OnSelectButton");
  Leave("HomeTab", "Home");
  Manager::Add("ShopPopup", ShopPopupController::Context{ShopPopupController::SortScenario::BuyPowerup});
  Reach("ShopPopup");
  Tap("OnClickBuyItem");
  Leave("Close", "Home");

  Tap("OnPlayButton");
  ASSERT_TRUE(RunUntil([this] { return Ui().FindButton("Confirm") != nullptr; }));
  Tap("magnet");
  ReachStage(11);
  for (int set = 0; set < 2; ++set) {
    Tap("match_wand");
    Wait(3);
  }
  Reach("ResultWin");

  forEachQuest([](const QuestProgress& quest) {
    for (const auto& [id, task] : quest.TasksProgress) EXPECT_GT(task.CurrentValue, 0) << quest.QuestId << ": " << id;
  });
}

TEST_F(QuestJourney, AQuestToBuyASkinFinishesItselfWhenNoneIsLeftToBuy) {
  assets.Write("Quest/QuestData/D1.json", R"({"Quests": ["Buy"]})");
  assets.Write("Quest/QuestData/Buy.json",
               R"({"Description": "Buy a skin", "Tasks": [{"TaskType": "BuySkin", "TargetValue": 2}],
      "RewardPayouts": [{"Subtype": "money", "Quantity": 5}]})");
  OpenHome();
  for (const SkinData* skin : AssetLoadWrapper::LoadAllShelfSkinData()) {
    if (skin->ClaimType != ClaimType::Money) continue;
    OpenQuests();
    // Unlocking directly is no purchase, so the count stays at 0 until the last skin for money is
    // gone.
    EXPECT_TRUE(Ui().Shows("0/2"));
    Leave("Close", "Home");
    UserSkinInventory::UnlockSkin(skin->GetId());
  }
  OpenQuests();
  EXPECT_NE(Ui().FindButton("ReceiveReward"), nullptr);
}

}  // namespace
}  // namespace shelfwise
