/*
 * Plays whole journeys by looking at the interface every few frames and acting on what is there.
 * The waits for screens, stages and advertisements share one loop, and some of their conditions
 * tap as well as look, which is how advertisements and the booster popup are cleared on the way.
 * The moves on the tiny boards depend on the exact layouts written here.
 */
#include "tests/support/journey_test.h"

#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"

namespace shelfwise {
namespace {

constexpr double kSecondsToEarnReward = 3.5;
/// Looking at the interface costs more than a frame does.
constexpr int kFramesBetweenLooks = 4;

}  // namespace

void JourneyTest::TearDown() {
  // The base ends the run, so this check also sees errors from its last moments.
  GameTest::TearDown();
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

void JourneyTest::StorePlayer(const ReturningPlayer& player) {
  // The records are made for the moment at which the next launch will start its clock, not for the
  // system's time.
  for (const auto& [key, value] : StoredRecords(player, *options.game.player.wallClockStart)) Store(key, *value);
}

void JourneyTest::WriteStage(int number, TinyBoard board, int seconds, int moves) {
  Rules rules{.stage = number};
  if (seconds > 0) rules.seconds = seconds;
  if (moves > 0) rules.moves = moves;
  // The moves below name slots of these layouts by number, counting shelves and slots from 0, so a
  // change here must be matched there.
  WriteStage(board == TinyBoard::TwoSets ? Rows{"a a _", "a d d", "_ d _"} : Rows{"a d _ | a _ _", "a d _ | d _ _"},
             rules);
}

void JourneyTest::Require(const std::function<bool()>& condition, const std::string& what) {
  // The frame test stands first, so the condition, with its looks and taps, is evaluated on one
  // frame in four.
  if (RunUntil([&] { return Clock::Frame() % kFramesBetweenLooks == 0 && condition(); })) return;
  throw std::runtime_error(fmt::format("Waited in vain for {}; '{}' is on top", what, Ui().TopScreen()));
}

void JourneyTest::CloseUnaskedAd(const UiView& ui) {
  // A rewarded advertisement stays open, because closing it early would decide the outcome that
  // the test wants to choose.
  if (ui.ad != "rewarded" && ui.FindButton("CloseAd")) driver->Tap("CloseAd");
}

void JourneyTest::Reach(const std::string& screen) {
  const auto isReady = [&] {
    const UiView ui = Ui();
    CloseUnaskedAd(ui);
    const std::size_t hiddenButtons = ui.FindButton("OnClick") ? 1 : 0;  // The debug menu's is there before any other.
    // With the debug menu's button present a single button is not enough; it takes two.
    return ui.ad.empty() && ui.TopScreen() == screen && ui.buttons.size() > hiddenButtons;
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
    // A board that has already started belongs to an earlier attempt, even when its number is the
    // same, so the new one is caught before its start.
    return BoardView::IsLoaded() && !Board().started && Board().stage == number;
  };
  Require(isSettingUp, fmt::format("stage {}", number));
  const auto hasStarted = [&] {
    // Tapped only when it is there, so the same wait serves stages with and without the popup.
    if (Ui().FindButton("Confirm")) driver->Tap("Confirm");
    return Board().started && BoardView::IsIdle() && Ui().FindButton("OnSettingButton");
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
  // This time alone separates the two outcomes: 3.5 seconds to earn the reward, 0 to miss it.
  Wait(seconds);
  Tap("CloseAd");
  Require([&] { return Ui().ad.empty(); }, "the advertisement to close");
  Wait(0.5);  // Its outcome arrives later, as a real one's does.
}

void JourneyTest::WatchAd() { CloseAdAfter(kSecondsToEarnReward); }

void JourneyTest::SkipAd() { CloseAdAfter(0); }

void JourneyTest::DoubleTap(std::string_view button) {
  Require([&] { return Ui().FindButton(button) != nullptr; }, std::string(button));
  // The place is read once, as the first tap may take the button away and the second must still
  // land there.
  const Vec2 spot = Ui().FindButton(button)->center;
  driver->Tap(spot);
  driver->Tap(spot);
}

void JourneyTest::WinTwoSets() {
  // The first shelf goes from "a a _" to three of a kind and leaves "_ d d" on the second, which
  // the next move fills with the last d.
  Play({1, 0}, {0, 2});
  Play({2, 1}, {1, 0});
  Reach("ResultWin");
}

// Makes the first shelf "a a d", which is no set.
void JourneyTest::WasteMove() { Play({2, 1}, {0, 2}); }

// Leaves "a _ _" and "a d d" in front.
void JourneyTest::ReachDeadEnd() { Play({0, 1}, {1, 2}); }

int JourneyTest::Coins() { return UserInventory::GetCurrencyOwned(CurrencyType::Money); }

int JourneyTest::Lives() { return UserLifeTicket::GetTicket(); }

int JourneyTest::Owned(std::string_view itemId) { return UserInventory::GetItemOwnedAmount(itemId); }

}  // namespace shelfwise
