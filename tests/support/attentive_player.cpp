/*
 * Plays the game through the driver, choosing one action at a time from what is on the screen. Act
 * looks first for a tutorial's marker, then for a button that leads on, then for a board to play,
 * and last for a popup to close. On a board it follows the tutorial's hand if one is showing, and
 * otherwise solves the whole stage and plays the moves by touch. After each move the real board is
 * compared with the solver's model, so a difference in the rules stops the run at the move that
 * caused it.
 */
#include "tests/support/attentive_player.h"

#include <algorithm>

#include "board/hints/hint_hand.h"
#include "engine/scene.h"
#include "screens/tutorial/objects/control_marker.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {
namespace {

/// How long it looks before each action: time for a tutorial to appear.
constexpr double kGlanceSeconds = 0.5;
/// On the home screen, which slides in and may have news.
constexpr double kLookAroundSeconds = 1.5;
/// Longer than a belt takes to come round.
constexpr double kPatienceSeconds = 60;
/// The buttons that lead on, the most urgent first.
constexpr const char* kWaysOn[] = {"CloseAd",        "OnOkButton",         "OnDisplayClicked",
                                   "Confirm",        "OnSkipRewardButton", "OnNextButton",
                                   "GetDailyReward", "ReceiveReward",      "OnPlayButton"};

// Copies the board as it looks now into the solver's form. Solving starts from this state, not
// from the stage file.
stages::Stage ToStage(const BoardView& board) {
  stages::Stage stage{.number = board.stage};
  for (const auto& shelf : board.shelves) {
    stages::ShelfPlan plan{.style = static_cast<stages::ShelfStyle>(shelf.type),
                           .grid = {shelf.grid.x, shelf.grid.y},
                           .lock = shelf.lock,
                           .web = shelf.web,
                           .door = shelf.door};
    for (const auto& row : shelf.rows) {
      auto& entries = plan.rows.emplace_back();
      for (const std::string& id : row) entries.push_back({id});
    }
    stage.shelves.push_back(std::move(plan));
  }
  return stage;
}

void CompareWithModel(const BoardView& board, const stages::BoardModel& model, const stages::Move& lastMove) {
  for (int i = 0; i < std::ssize(board.shelves); ++i) {
    const auto& shown = board.shelves[i];
    const auto& expected = model.Shelves()[i];
    // Only the front row is compared, along with lock, web and door. The rows behind it are not
    // checked here.
    if (shown.rows.front() != model.Rows(i).front() || shown.lock != expected.lock || shown.web != expected.web ||
        shown.door != expected.door) {
      throw std::runtime_error(fmt::format("Stage {}, after {}: shelf {} is not '{}'", board.stage, ToString(lastMove),
                                           i, model.Describe(i)));
    }
  }
}

}  // namespace

void AttentivePlayer::PlayUntil(const std::function<bool()>& done) {
  double lastActed = Clock::RealTime();
  for (driver.Wait(kGlanceSeconds); !done(); driver.Wait(kGlanceSeconds)) {
    // Patience is counted from the last action that reported success, so a long run is fine as
    // long as something keeps happening.
    if (Act()) lastActed = Clock::RealTime();
    if (Clock::RealTime() - lastActed > kPatienceSeconds)
      throw std::runtime_error("Stuck on " + driver.Ui().TopScreen());
  }
}

bool AttentivePlayer::Act() {
  // Waits before the view is taken, so that the decisions below rest on the screen as it is after
  // the wait.
  if (driver.Ui().TopScreen() == "Home") driver.Wait(kLookAroundSeconds);
  const UiView ui = driver.Ui();
  if (FollowPointer(ui)) return true;
  // Taps the first name found and returns, since the tap may change the screen and make this view
  // out of date.
  for (const char* name : kWaysOn) {
    if (!ui.FindButton(name)) continue;
    driver.Tap(name);
    return true;
  }
  if (ui.TopScreen() == "GameSort") return ui.FindButton("OnSettingButton") && PlayBoard();
  // Pressing Escape still returns false, so it does not renew the patience in PlayUntil. A popup
  // that will not close therefore ends in "Stuck on" rather than in endless presses.
  if (ui.screens.size() > 1 && ui.TopScreen() != "ResultWin") driver.Press(Key::Escape);
  return false;
}

bool AttentivePlayer::FollowPointer(const UiView& ui) {
  const auto* marker = Scenes::FindComponent<ControlMarker>();
  if (!marker) return false;
  if (onPointedAt) onPointedAt();
  // Flip brings the marker's position into the coordinates that buttons and taps use.
  const Vec2 spot = Driver::Flip(marker->Object().Position());
  for (const auto& button : ui.buttons) {
    if (!Rect::Around(button.center, button.size).Contains(spot)) continue;
    followed.push_back(button.name);
    driver.Tap(spot);
    driver.Wait(1);
    return true;
  }
  // A marker with no button beneath it counts as no action, and Act goes on to its other choices.
  return false;
}

bool AttentivePlayer::FollowHand() {
  const auto* hand = Scenes::FindComponent<HintHand>();
  if (!hand || !hand->IsLive()) return false;
  const auto fingertip = [hand] { return Driver::Flip(hand->handTransform->Object().Position()); };
  const auto isTouching = [hand] { return hand->touchHandImage->ActiveSelf(); };

  // Waits for a lift first, because the hand may be halfway through its stroke. Only the next
  // touch is sure to be at the start, where `from` is read. The end is read once the hand lifts
  // again.
  Await([&] { return !isTouching(); }, "the hand to lift");
  Await(isTouching, "the hand to touch");
  const Vec2 from = fingertip();
  Await([&] { return !isTouching(); }, "the hand to arrive");
  driver.Drag(from, fingertip());
  followed.emplace_back("drag");
  return true;
}

bool AttentivePlayer::PlayBoard() {
  if (!BoardView::IsLoaded()) return false;
  BoardView board = BoardView::Look();
  if (board.lost) throw std::runtime_error(fmt::format("Lost stage {}", board.stage));
  // Not ready, or already won: false sends the player back to waiting instead of solving a board
  // in motion.
  if (!board.started || !board.idle || board.won) return false;
  if (board.moves == 0 && onOpening) onOpening(board);
  if (TutorialManager::IsShowing()) return FollowHand();

  const stages::Stage stage = ToStage(board);
  const auto solution = stages::Solve(stage);
  if (!solution) throw std::runtime_error(fmt::format("No solution for stage {}", board.stage));
  stages::BoardModel model(stage);
  // The game and the model make the same move before they are compared. The message of a mismatch
  // can thus name the move after which they parted.
  for (const stages::Move& move : *solution) {
    Play(move);
    model.Play(move);
    board = BoardView::Look();
    CompareWithModel(board, model, move);
  }
  if (!board.won) throw std::runtime_error(fmt::format("Stage {} is cleared but not won", board.stage));
  if (onWin) onWin(board);
  return true;
}

void AttentivePlayer::Play(const stages::Move& move) {
  driver.Down(AwaitSlot(move.fromShelf, move.fromSlot));
  // The target is looked up while the finger is already down, waiting if need be until that slot
  // comes into view. The wait for rest after the release matters to PlayBoard, which reads the
  // board next.
  driver.Move(AwaitSlot(move.toShelf, move.toSlot));
  driver.Up();
  Await(BoardView::IsIdle, "the board to rest");
}

Vec2 AttentivePlayer::AwaitSlot(int shelf, int slot) {
  std::optional<Vec2> point;
  const auto isInView = [&] {
    // The point is empty while the slot cannot be reached, which keeps the wait going. An index
    // outside the board throws at once.
    point = BoardView::Look().shelves.at(shelf).slots.at(slot);
    return point.has_value();
  };
  Await(isInView, fmt::format("slot {} of shelf {}", slot, shelf));
  return *point;
}

// Asks before running a frame, so a condition that already holds costs no time.
void AttentivePlayer::Await(const std::function<bool()>& condition, const std::string& what) {
  const double deadline = Clock::RealTime() + kPatienceSeconds;
  while (!condition()) {
    if (Clock::RealTime() > deadline) throw std::runtime_error("Waited in vain for " + what);
    driver.Frame();
  }
}

}  // namespace shelfwise
