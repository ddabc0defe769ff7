#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "board/controller/game_session_data.h"
#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "engine/service.h"
#include "host/local/text_file.h"
#include "host/storage/sqlite_preferences.h"
#include "playerdata/cloud/save_container.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/returning_player.h"
#include "tools/monkey/chance.h"
#include "tools/monkey/forked.h"
#include "tools/monkey/mischief.h"
#include "tools/monkey/sensible_player.h"

namespace shelfwise {
namespace {

using namespace std::chrono_literals;
using Values = PreferenceBackend::Values;

constexpr int kKills = 200;
constexpr double kFrameSeconds = 0.1;
/// How long a write of several keys is held open between two of them, long enough for a kill to land there.
constexpr auto kHalfWrittenPause = std::chrono::milliseconds(5);
/// How long a kill aimed there waits for such a write before it takes the next save of any kind.
constexpr auto kHalfWrittenPatience = std::chrono::milliseconds(500);
/// One launch in this many plays on to a win and is killed on its screen, before or after its coins are taken.
constexpr int kWinScreenEvery = 8;
constexpr auto kWinPatience = std::chrono::seconds(60);
/// After the win screen shows, the kill and the player's taking of the coins each come within this.
constexpr int kWinScreenKillWithinMs = 120;

/// What the game tells its killer. The store's whole content goes by its fingerprint.
struct Testimony {
  std::atomic<std::size_t> saved;
  /// The same as `saved`, except during a save.
  std::atomic<std::size_t> saving;
  std::atomic<int> saves;
  /// A write of several keys stands between two of them.
  std::atomic<bool> halfWritten;
  std::atomic<bool> playing;
  /// A write made while a batch of saves was open: half of a change that must be whole.
  std::atomic<int> writesInABatch;
  /// The win screen shows, and the purse must come to `coinsDue` once its coins are paid, whether the screen or the
  /// next launch pays them.
  std::atomic<bool> onWinScreen;
  std::atomic<int> coinsDue;
  std::atomic<bool> coinsTaken;
};

std::size_t Fingerprint(const Values& values) {
  std::string text;
  for (const auto& entry : values) {
    std::visit([&](const auto& held) { text += fmt::format("{}={}\n", entry.first, held); }, entry.second);
  }
  return std::hash<std::string>()(text);
}

class WitnessedStore : public PreferenceBackend {
 public:
  WitnessedStore(const std::filesystem::path& file, Testimony& testimony) : store(file), testimony(testimony) {
    testimony.saved = testimony.saving = Fingerprint(values);
    // Chance alone would hardly ever kill the game between two keys.
    store.betweenKeys = [&testimony] {
      testimony.halfWritten = true;
      std::this_thread::sleep_for(kHalfWrittenPause);
      testimony.halfWritten = false;
    };
  }

  Values ReadAll() override { return store.ReadAll(); }

  void Write(const Changes& changes) override {
    for (const auto& [key, value] : changes) {
      values.erase(key);
      if (value) values[key] = *value;
    }
    testimony.saving = Fingerprint(values);
    ++testimony.saves;
    if (PreferenceBatch::IsOpen()) ++testimony.writesInABatch;
    store.Write(changes);
    testimony.saved = testimony.saving.load();
  }

 private:
  SqlitePreferences store;
  Testimony& testimony;
  Values values = store.ReadAll();
};

class KillTest : public testing::Test {
 protected:
  template <class T>
  static T Stored(const Values& values, const char* key) {
    return ParseRecord<T>(std::get<std::string>(values.at(key)));
  }

  /// The purse once a win whose screen was killed is paid: at the next launch, by the coins the stage gained. Read
  /// without the game, which knows the shipped skins.
  static int CoinsOnceWinIsPaid(const Values& values) {
    const auto items = nlohmann::json::parse(std::get<std::string>(values.at("USER_INVENTORY")))["itemsOwned"];
    const auto progress = nlohmann::json::parse(std::get<std::string>(values.at("USER_STAGE_PROGRESS")));
    const bool unpaid = progress.value("winCoinsUnpaid", false);
    return items.value(std::string(ItemsId::MoneyItemId), 0) +
           (unpaid ? items.value(std::string(ItemsId::MoneyGained), 0) : 0);
  }

  /// Says what the purse must come to, and takes the coins a moment later, as a player does.
  void TakeCoinsOnWinScreen(monkey::Phone& phone) const {
    const int stageCoins = GameSortManager::Instance()->SessionData()->MoneyAcquired;
    testimony->coinsDue = UserInventory::GetCurrencyOwned(CurrencyType::Money) + stageCoins;
    testimony->onWinScreen = true;
    const auto shown = std::chrono::steady_clock::now();
    const auto takeAfter = random.Range(0, kWinScreenKillWithinMs) * 1ms;
    while (std::chrono::steady_clock::now() - shown < takeAfter) phone.Wait(kFrameSeconds);
    const UiView ui = phone.Ui();
    const UiView::Button* take = ui.FindButton("OnSkipRewardButton");
    if (!take) take = ui.FindButton("OnNextButton");
    if (take) phone.Tap(*take);
    testimony->coinsTaken = take != nullptr;
    while (true) phone.Wait(kFrameSeconds);
  }

  /// Runs in a process of its own.
  void PlayUntilKilled(int launch, const Values& stored) const {
    const auto backup = ReadTextFile(data.Path() / "cloud" / SaveContainer::kId);
    monkey::Phone phone({.game = {.player = {.dataFolder = data.Path(),
                                             .seed = random.Next(),
                                             .wallClockStart = firstLaunch + launch * 1h,
                                             .printFrom = LogType::Exception}}},
                        kFrameSeconds);
    Provide<PreferenceBackend>(std::make_shared<WitnessedStore>(file, *testimony));
    while (phone.Ui().TopScreen() != "Home" && phone.Ui().TopScreen() != "DailyReward") PlaySensibly(phone, random);

    // A win killed on its screen is paid at launch.
    const int coins = CoinsOnceWinIsPaid(stored);
    const auto progress = Stored<UserStageProgressData>(stored, "USER_STAGE_PROGRESS");
    const UserStageProgressData& loaded = UserStageProgress::Instance().Data();
    if (UserInventory::GetCurrencyOwned(CurrencyType::Money) != coins || loaded.stagesPlayed != progress.stagesPlayed ||
        loaded.lastPlayedStageID != progress.lastPlayedStageID) {
      phone.Fail("the game started without what it had saved");
    }
    // Reading a record knows the shipped skins, so the backup that the last kill left is read in this run.
    if (backup) {
      try {
        ParseSavedGame<SaveContainer>(*backup);
      } catch (const std::exception& error) {
        phone.Fail(fmt::format("the cloud backup cannot be read: {}", error.what()));
      }
    }

    GetOn(phone, random, false);
    testimony->playing = true;
    if (launch % kWinScreenEvery != kWinScreenEvery - 1) {
      while (true) OneIn(random, 10) ? Fumble(phone, random) : PlaySensibly(phone, random);
    }
    // A few sensible moves, then the testers' win: play alone takes long to win a stage.
    for (int moves = random.Range(0, 20); moves > 0; --moves) PlaySensibly(phone, random);
    const auto* stage = GameSortManager::Instance();
    while (!stage || !stage->FinishedGameStartAnim() || stage->GameHasEnded() || phone.Ui().TopScreen() != "GameSort") {
      PlaySensibly(phone, random);
      stage = GameSortManager::Instance();
    }
    phone.checksCounts = false;  // The goods left on the board no longer add up to the win.
    GameEvent::Trigger(GameEvent::Type::Win);
    while (phone.Ui().TopScreen() != "ResultWin") phone.Wait(kFrameSeconds);
    TakeCoinsOnWinScreen(phone);
  }

  /// Spins, since a save is over sooner than a sleep.
  static void Await(const std::function<bool()>& condition, std::chrono::microseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  }

  struct Kill {
    bool betweenKeys = false;
    bool onWinScreen = false;
  };

  Kill KillDuringPlay(int launch, const Values& stored) {
    testimony->playing = testimony->halfWritten = testimony->onWinScreen = testimony->coinsTaken = false;
    const pid_t game = Fork([&] { PlayUntilKilled(launch, stored); });
    for (auto waited = 0ms; !testimony->playing && waited < 60s; ++waited) std::this_thread::sleep_for(1ms);
    if (launch % kWinScreenEvery == kWinScreenEvery - 1) {
      Await([this] { return testimony->onWinScreen.load(); }, kWinPatience);
      std::this_thread::sleep_for(random.Range(0, kWinScreenKillWithinMs) * 1ms);
      const bool onWinScreen = testimony->onWinScreen;
      kill(game, SIGKILL);
      EXPECT_EQ(AwaitFork(game).failure, strsignal(SIGKILL));
      return {.onWinScreen = onWinScreen};
    }
    std::this_thread::sleep_for(random.Range(0, 60'000) * 1us);
    if (launch % 4 == 2) Await([this] { return testimony->halfWritten.load(); }, kHalfWrittenPatience);
    if (launch % 2 == 0 && !testimony->halfWritten) {
      // Chance alone would seldom hit the middle of a save.
      Await([this, before = testimony->saves.load()] { return testimony->saves != before; }, 200ms);
      Await([] { return false; }, random.Range(0, 60) * 1us);
    }
    const bool betweenKeys = testimony->halfWritten;
    kill(game, SIGKILL);
    EXPECT_EQ(AwaitFork(game).failure, strsignal(SIGKILL));
    EXPECT_TRUE(testimony->playing);
    return {.betweenKeys = betweenKeys};
  }

  const TempFolder data;
  const std::filesystem::path file = data.Path() / SqlitePreferences::kFileName;
  const LocalTime firstLaunch = *ParseLocalTime("2026-03-01T09:00:00");
  const std::shared_ptr<Testimony> testimony = MakeSharedWithForks<Testimony>();
  mutable Random random{1};
};

TEST_F(KillTest, TheGameAlwaysStartsAgainWithAllThatItHadSaved) {
  SqlitePreferences(file).Write(StoredRecords({.stage = 5, .coins = 2000, .loginRewardWaits = true}, firstLaunch));
  Values stored = SqlitePreferences(file).ReadAll();
  int killsDuringASave = 0;
  int killsBetweenKeys = 0;
  int killsOnWinScreen = 0;
  int killsAfterCoinsTaken = 0;
  for (int launch = 0; launch < kKills; ++launch) {
    SCOPED_TRACE(launch);
    const Kill kill = KillDuringPlay(launch, stored);
    ASSERT_FALSE(HasFailure());
    killsBetweenKeys += kill.betweenKeys;
    killsDuringASave += testimony->saved != testimony->saving;

    stored = SqlitePreferences(file).ReadAll();
    ASSERT_THAT(Fingerprint(stored), testing::AnyOf(testimony->saved.load(), testimony->saving.load()));
    ASSERT_EQ(testimony->writesInABatch, 0) << "a batch of saves stored part of itself before it ended";
    if (kill.onWinScreen) {
      ++killsOnWinScreen;
      killsAfterCoinsTaken += testimony->coinsTaken;
      ASSERT_EQ(CoinsOnceWinIsPaid(stored), testimony->coinsDue) << "the stage's coins must be paid exactly once";
    }
  }
  fmt::print(
      "{} kills, {} of them during one of the {} saves, {} between two keys, {} on a win screen ({} after its "
      "coins were taken)\n",
      kKills, killsDuringASave, testimony->saves.load(), killsBetweenKeys, killsOnWinScreen, killsAfterCoinsTaken);
  EXPECT_GT(testimony->saves, kKills);
  EXPECT_GT(killsBetweenKeys, 0) << "no kill tried the transaction";
  EXPECT_GT(killsOnWinScreen, 0) << "no game was killed on a win screen";
}

}  // namespace
}  // namespace shelfwise
