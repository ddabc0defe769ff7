/// The game in a monkey's hands: it notes every action, and watches for what must never happen.
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/ref.h"
#include "tools/drive/board_view.h"
#include "tools/drive/driver.h"
#include "tools/monkey/tally.h"

namespace shelfwise {
class Controller;
}

namespace shelfwise::monkey {

/// The game did what it must never do.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Whatever runs a frame or looks at the board may raise `Failure`.
class Phone : public Owner {
 public:
  /// In the data folder: one line for each action, written before it is done, and for each change of screen.
  static constexpr auto kJournalFile = "actions.log";

  /// Of what the player owns and of the goods on the board. Damaged input need not add up.
  bool checksCounts = true;
  /// A logged exception that begins so is no failure.
  std::optional<std::string> toleratedException;

  /// Launches the game, but runs no frame.
  explicit Phone(DriverOptions options, double frameSeconds = Driver::kFrameSeconds);

  /// Quits, and launches again after that long.
  void Restart(double secondsAway);
  void Quit();

  void Wait(double seconds);
  /// One frame that lasts that long.
  void Hitch(double seconds);

  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void LiftFingers();
  void Tap(Vec2 point);
  void Tap(const UiView::Button& button);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  /// Does nothing unless a field has the focus.
  void Type(const std::string& text);

  void Background(double seconds);
  void SkipClock(double seconds);
  void SetNetwork(bool reachable);
  void SetService(const std::string& name, const std::string& outcome, double delay);
  /// The network too.
  void RestoreServices();

  UiView Ui();
  /// None without a stage. On an idle board it counts the goods.
  std::optional<BoardView> Board();
  /// Does all of drawing that needs no graphics card.
  void Draw();

  Vec2 Size() const { return options.size; }
  const Tally& Totals() const { return tally; }
  void CountRecovery() { ++tally.recoveries; }
  void Note(const std::string& line);
  /// Shows what is on the screen in the journal, then raises.
  [[noreturn]] void Fail(const std::string& why);

 private:
  struct Fault {
    std::string outcome;
    double delay;
  };

  void Launch();
  void Frame(double seconds);
  void CheckLog();
  void CheckInventory();
  void OnLog(LogType type, const std::string& message);
  void OnScreenOpened(Controller& screen);

  DriverOptions options;
  const double frameSeconds;
  std::ofstream journal;
  Tally tally;
  std::optional<std::string> loggedException;
  /// These two outlast a restart.
  std::map<std::string, Fault> faults;
  bool online = true;
  std::set<int> fingersDown;
  bool adWasShowing = false;
  std::optional<Driver> driver;
};

}  // namespace shelfwise::monkey
