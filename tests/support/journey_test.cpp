#include "tests/support/journey_test.h"

#include "host/storage/shipped_assets.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"

namespace shelfwise {
namespace {

constexpr double kSecondsToEarnReward = 3.5;
/// Looking at the interface costs more than a frame does.
constexpr int kFramesBetweenLooks = 4;

constexpr char kTwoSets[] = R"([
  {"positionGrid": [-1, 0], "rowsData": [["apple", "apple", ""]]},
  {"positionGrid": [0, 0], "rowsData": [["apple", "duck", "duck"]]},
  {"positionGrid": [1, 0], "rowsData": [["", "duck", ""]]}])";
constexpr char kDeadEnd[] = R"([
  {"positionGrid": [-0.5, 0], "rowsData": [["apple", "duck", ""], ["apple", "", ""]]},
  {"positionGrid": [0.5, 0], "rowsData": [["apple", "duck", ""], ["duck", "", ""]]}])";

/// The tutorial store, read from the shipped assets since no run exists yet.
std::string SeenStageTutorials() {
  Json seen = Json::object();
  const auto addEach = [&seen](const char* folder, const char* suffix) {
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssets() / folder, absent)) {
      seen[file.path().stem().string() + suffix] = 1;
    }
  };
  addEach("PowerupData", "Unlock");
  addEach("Tutorials", "");
  seen.erase("UnlockDailyQuest");
  return Json{{"finishedTutorials", seen}}.dump();
}

}  // namespace

void JourneyTest::TearDown() {
  GameTest::TearDown();
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

void JourneyTest::StorePlayer(const ReturningPlayer& player) {
  UserInventoryData inventory;
  inventory.itemsOwned[ItemsId::MoneyItemId] = player.coins;
  inventory.itemsOwned[ItemsId::LifeTicket] = player.lives;
  for (const auto& [id, amount] : player.items) inventory.itemsOwned[id] = amount;
  Store("USER_INVENTORY", inventory.ToJson());

  UserStageProgressData progress;
  progress.stagesPlayed = player.stagesPlayed;
  progress.lastPlayedStageID = player.stage;
  for (int stage = 1; stage <= player.stage; ++stage) {
    progress.stageSavesData[std::to_string(stage)] = {
        .stageID = stage, .isCompleted = stage < player.stage, .isUnlocked = true};
  }
  Store("USER_STAGE_PROGRESS", progress.ToJson());

  if (player.hasSeenStageTutorials) Store("TUTORIAL_PROGRESS", SeenStageTutorials());
  if (player.loginRewardWaits) return;
  UserQuestData quests;
  quests.NextDailyRewardTime = *options.game.player.wallClockStart + std::chrono::years(1);
  Store("USER_QUEST", quests.ToJson());
}

void JourneyTest::WriteStage(int number, TinyBoard board, int seconds, int moves) {
  Json objectives = Json::array();
  if (seconds > 0) objectives.push_back({{"stageType", 1}, {"floatValue", seconds}});
  if (moves > 0) objectives.push_back({{"stageType", 2}, {"floatValue", moves}});
  const Json stage{{"objectives", objectives},
                   {"shelfData", Json::parse(board == TinyBoard::TwoSets ? kTwoSets : kDeadEnd)}};
  assets.Write(fmt::format("StageData/Stage_{}.json", number), stage.dump());
}

void JourneyTest::Require(const std::function<bool()>& condition, const std::string& what) {
  if (RunUntil([&] { return Clock::Frame() % kFramesBetweenLooks == 0 && condition(); })) return;
  throw std::runtime_error(fmt::format("Waited in vain for {}; '{}' is on top", what, Ui().TopScreen()));
}

void JourneyTest::CloseUnaskedAd(const UiView& ui) {
  if (ui.ad != "rewarded" && ui.FindButton("CloseAd")) driver->Tap("CloseAd");
}

void JourneyTest::Reach(const std::string& screen) {
  const auto isReady = [&] {
    const UiView ui = Ui();
    CloseUnaskedAd(ui);
    return ui.ad.empty() && ui.TopScreen() == screen && !ui.buttons.empty();
  };
  Require(isReady, screen);
}

void JourneyTest::LaunchToHome() {
  Launch();
  Reach("Home");
}

void JourneyTest::ReachStage(int number) {
  const auto isSettingUp = [&] {
    CloseUnaskedAd(Ui());
    return BoardView::IsLoaded() && !BoardView::Look().started && BoardView::Look().stage == number;
  };
  Require(isSettingUp, fmt::format("stage {}", number));
  const auto hasStarted = [&] {
    if (Ui().FindButton("Confirm")) driver->Tap("Confirm");
    return BoardView::Look().started && BoardView::IsIdle() && Ui().FindButton("OnSettingButton");
  };
  Require(hasStarted, "the stage to start");
}

void JourneyTest::StartStage(const ReturningPlayer& player) {
  StorePlayer(player);
  LaunchToHome();
  Tap("OnPlayButton");
  ReachStage(player.stage);
}

void JourneyTest::CloseAdAfter(double seconds) {
  Require([&] { return Ui().ad == "rewarded"; }, "a rewarded advertisement");
  Wait(seconds);
  Tap("CloseAd");
  Require([&] { return Ui().ad.empty(); }, "the advertisement to close");
  Wait(0.25);  // Its outcome arrives later, as a real one's does.
}

void JourneyTest::WatchAd() { CloseAdAfter(kSecondsToEarnReward); }

void JourneyTest::SkipAd() { CloseAdAfter(0); }

void JourneyTest::DoubleTap(std::string_view button) {
  Require([&] { return Ui().FindButton(button) != nullptr; }, std::string(button));
  const Vec2 spot = Ui().FindButton(button)->center;
  driver->Tap(spot);
  driver->Tap(spot);
}

void JourneyTest::Drag(Slot from, Slot to) {
  const BoardView board = BoardView::Look();
  driver->Drag(board.shelves.at(from.shelf).slots.at(from.index).value(),
               board.shelves.at(to.shelf).slots.at(to.index).value());
  Require(BoardView::IsIdle, "the board to rest");
}

void JourneyTest::WinTwoSets() {
  Drag({1, 0}, {0, 2});
  Drag({2, 1}, {1, 0});
  Reach("ResultWin");
}

void JourneyTest::WasteMove() { Drag({2, 1}, {0, 2}); }

void JourneyTest::ReachDeadEnd() { Drag({0, 1}, {1, 2}); }

int JourneyTest::Coins() { return UserInventory::GetCurrencyOwned(CurrencyType::Money); }

int JourneyTest::Lives() { return UserLifeTicket::GetTicket(); }

int JourneyTest::Owned(std::string_view itemId) { return UserInventory::GetItemOwnedAmount(itemId); }

}  // namespace shelfwise
