/*
 * Drives one running game through `Driver` and `Input`, and raises `Failure` when a check does not
 * hold. Touches, keys and waits note themselves in the journal and then go through `Frame`, which
 * advances the game, adds to the tally and checks the log and the inventory. The handlers of the
 * game's events only record: `OnLog` keeps an exception, and the next `CheckLog` raises it. Faults
 * and the network's state are kept here, outside the driver, so that `Launch` can apply them to
 * each new one. After `Quit` there is no driver until the next launch.
 */
#include "tools/monkey/phone.h"

#include <fmt/ranges.h>

#include "engine/graphics/draw_list.h"
#include "engine/interface/interface_system.h"
#include "playerdata/inventory/user_inventory.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise::monkey {
namespace {

constexpr int kDragSteps = 3;

std::string Describe(Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); }

}  // namespace

Phone::Phone(DriverOptions launchOptions, double frameSeconds)
    : options(std::move(launchOptions)),
      frameSeconds(frameSeconds),
      journal(options.game.player.dataFolder / kJournalFile, std::ios::app) {
  Launch();
}

void Phone::Launch() {
  driver.emplace(options);
  ++tally.launches;
  Log::OnMessage().Subscribe(this, &Phone::OnLog);
  Manager::OnSceneLoaded().Subscribe(this, &Phone::OnScreenOpened);
  Manager::OnSceneAdded().Subscribe(this, &Phone::OnScreenOpened);
  UserInventory::callbackOnPurchase().Subscribe(this, [this](const std::string&) {
    // A purchase counts only while one of these two is on top. The comparison adds 0 or 1, and a
    // missing top screen adds 0.
    const Controller* top = Manager::TopController();
    tally.purchases += top && (top->SceneName() == "ShopPopup" || top->SceneName() == "PopupBuyPowerup");
  });
  driver->SetNetwork(online);
  for (const auto& [name, fault] : faults) driver->SetService(name, fault.outcome, fault.delay);
}

void Phone::Quit() {
  Note("quit");
  // Read while the driver still exists: the next launch starts its clock where this one stopped.
  options.game.player.wallClockStart = Clock::Now();
  fingersDown.clear();
  driver.reset();
  // Catches what was logged while the game shut down. `Fail` then finds no driver and leaves out
  // the screen.
  CheckLog();
}

void Phone::Restart(double secondsAway) {
  // The skip comes before `Quit`, which stores the clock; the time away would otherwise be missing
  // from the next launch.
  SkipClock(secondsAway);
  Quit();
  ++options.game.player.seed;
  Launch();
}

// Time.

void Phone::Frame(double seconds) {
  const double before = Clock::GameTime();
  Player::Current().Frame(seconds);
  tally.gameSeconds += Clock::GameTime() - before;
  ++tally.frames;
  CheckLog();
  if (checksCounts) CheckInventory();
}

void Phone::Wait(double seconds) {
  Note(fmt::format("wait {:.2f}", seconds));
  // Runs whole frames, so it may wait longer than asked: 0.1 s at 12 frames a second takes two,
  // about 0.17 s.
  for (double waited = 0; waited < seconds; waited += frameSeconds) Frame(frameSeconds);
}

void Phone::Hitch(double seconds) {
  Note(fmt::format("hitch {:.2f}", seconds));
  Frame(seconds);
}

// Fingers and keys.

void Phone::Down(Vec2 point, int finger) {
  if (fingersDown.contains(finger)) Up(finger);
  Note(fmt::format("down {} (finger {})", Describe(point), finger));
  fingersDown.insert(finger);
  Input::Press(finger, Driver::Flip(point));
  Frame(frameSeconds);
}

void Phone::Move(Vec2 point, int finger) {
  Note(fmt::format("move {} (finger {})", Describe(point), finger));
  Input::Move(finger, Driver::Flip(point));
  Frame(frameSeconds);
}

void Phone::Up(int finger) {
  Note(fmt::format("up (finger {})", finger));
  fingersDown.erase(finger);
  Input::Release(finger);
  Frame(frameSeconds);
}

void Phone::LiftFingers() {
  while (!fingersDown.empty()) Up(*fingersDown.begin());
}

void Phone::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Phone::Tap(const UiView::Button& button) {
  Note("tap " + button.name);
  Tap(button.center);
}

void Phone::Drag(Vec2 from, Vec2 to) {
  Down(from);
  // Goes to 1/3, 2/3 and then the end itself; with the press and the release a drag takes five
  // frames.
  for (int step = 1; step <= kDragSteps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
  Up();
}

void Phone::Back() {
  Note("key Escape");
  Input::PressKey(Key::Escape);
  Frame(frameSeconds);
}

void Phone::Type(const std::string& text) {
  Note("type " + text);
  TypeIntoFocusedField(text);
  Frame(frameSeconds);
}

// The world outside.

void Phone::Background(double seconds) {
  Note(fmt::format("background {:.1f}", seconds));
  driver->Pause();
  Frame(seconds);
  driver->Resume();
}

void Phone::SkipClock(double seconds) {
  Note(fmt::format("skip {:.0f}", seconds));
  driver->Skip(seconds);
}

void Phone::SetNetwork(bool reachable) {
  Note(reachable ? "network on" : "network off");
  online = reachable;
  driver->SetNetwork(reachable);
}

void Phone::SetService(const std::string& name, const std::string& outcome, double delay) {
  Note(fmt::format("service {} {} {}", name, outcome, delay));
  faults[name] = {outcome, delay};
  driver->SetService(name, outcome, delay);
}

void Phone::RestoreServices() {
  Note("restore the network and the services");
  online = true;
  driver->SetNetwork(true);
  // `faults` is emptied as it is read, so a later launch brings none of them back.
  for (const auto& [name, fault] : std::exchange(faults, {})) driver->SetService(name, "ok");
}

// Looking and watching.

UiView Phone::Ui() {
  UiView ui = driver->Ui();
  // Counts an advertisement when it is first seen: three looks that find none, one and still that
  // one add 1.
  tally.ads += !ui.ad.empty() && !adWasShowing;
  adWasShowing = !ui.ad.empty();
  return ui;
}

std::optional<BoardView> Phone::Board() {
  if (!BoardView::IsLoaded()) return std::nullopt;
  BoardView board = BoardView::Look();
  if (!board.idle || !checksCounts) return board;
  ++tally.stocktakes;
  // What leaves the shelves must turn up in the score: with 60 goods left and a score of 30, the
  // stage must be won at 90. An idle board is required above, so the sum is not taken in the
  // middle of a move.
  if (board.GoodsOnShelves() + board.score != board.winScore) {
    Fail(fmt::format("stage {} has {} goods and a score of {}, but is won at {}", board.stage, board.GoodsOnShelves(),
                     board.score, board.winScore));
  }
  return board;
}

void Phone::Draw() {
  Note("draw");
  DrawList list;
  FillDrawList(list);
  CheckLog();
}

void Phone::CheckLog() {
  if (loggedException) Fail("an exception was logged: " + *loggedException);
}

void Phone::CheckInventory() {
  // Asking sooner would load the record before the game does.
  if (!Manager::MainController() || Manager::MainController()->SceneName() == "Main") return;
  for (const auto& [id, amount] : UserInventory::Instance().Data().itemsOwned) {
    // A loss costs a life even in the window of unlimited lives.
    if (amount < 0 && id != ItemsId::LifeTicket) Fail(fmt::format("the player owns {} of '{}'", amount, id));
  }
}

void Phone::OnLog(LogType type, const std::string& message) {
  if (type >= LogType::Error) Note("  logged: " + message);
  if (toleratedException && message.starts_with(*toleratedException)) return;
  // Only the first is kept, and it is never cleared, so each later `CheckLog` raises it again.
  if (type == LogType::Exception && !loggedException) loggedException = message;
}

void Phone::OnScreenOpened(Controller& screen) {
  Note("  opened: " + screen.SceneName());
  tally.wins += screen.SceneName() == "ResultWin";
  tally.losses += screen.SceneName() == "ResultLose";
}

// `endl` flushes each line, so the journal still names the last action if the process crashes.
void Phone::Note(const std::string& line) { journal << line << std::endl; }

void Phone::Fail(const std::string& why) {
  if (driver) {
    // Asks the driver and not `Ui`, which would change the count of advertisements.
    const UiView ui = driver->Ui();
    std::vector<std::string> buttons;
    for (const UiView::Button& button : ui.buttons) buttons.push_back(button.name);
    Note(fmt::format("  screens {}, time scale {}, advertisement '{}', buttons {}, texts {}", ui.screens, ui.timeScale,
                     ui.ad, buttons, ui.texts));
  }
  throw Failure(why);
}

}  // namespace shelfwise::monkey
