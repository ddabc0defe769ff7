/*
 * Turns a line of text into a call on the driver and a line of JSON in reply. The first word picks
 * an entry from a table, whose function takes its own arguments from the remaining words and adds
 * its results to the answer. A function reports failure by throwing, and the exception's text
 * becomes the reply. The same table yields the help text, so a new entry is both runnable and
 * listed.
 */
#include "tools/drive/commands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "tools/drive/board_view.h"
#include "tools/drive/driver.h"

namespace shelfwise {
namespace {

/// Ten thousand years, in seconds: beyond any script's need, and within what the wall clock can hold.
constexpr double kLargestNumber = 3e11;

/// The words of a command line, taken from the left.
class Words {
 public:
  // Holds a view, not a copy, so the line must outlive this object.
  explicit Words(std::string_view line) : rest(line) { Trim(); }

  bool AnyLeft() const { return !rest.empty(); }
  // Takes everything left, blanks inside it included, so a button's name, a text or a file name
  // may consist of several words.
  std::string Rest() { return std::string(std::exchange(rest, {})); }

  std::string Word() {
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    // Without a further blank the search gives npos, and the word runs to the end.
    const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    rest.remove_prefix(word.size());
    Trim();
    return word;
  }

  double Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double value = 0;
    // from_chars does not accept a leading plus, so it is skipped: "+5" reads as 5. The word has
    // at least one character, because Word raises when nothing is left.
    const auto read = std::from_chars(word.data() + (word[0] == '+' ? 1 : 0), end, value);
    // The whole word must be used up, which rejects "12px". The limit is written as a negated
    // comparison because "nan" can be read as a number and fails any comparison; this way it is
    // refused, and so is infinity.
    if (read.ec != std::errc() || read.ptr != end || !(std::abs(value) <= kLargestNumber)) {
      throw std::runtime_error("'" + word + "' is not a usable number");
    }
    return value;
  }

  Vec2 Point() {
    const double x = Number();
    return {x, Number()};
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  void Trim() {
    // In a line of nothing but blanks the search gives npos, and the size caps it so that all of
    // it is removed.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    // When nothing is left, npos plus 1 wraps round to 0, which gives an empty view.
    rest = rest.substr(0, rest.find_last_not_of(kBlanks) + 1);
  }

  std::string_view rest;
};

// Passed along for one line: functions take words from it and add to the answer, which already
// says "ok".
struct Call {
  Driver& driver;
  Words words;
  Json answer;
};

void Wait(Call& call) {
  const double seconds = call.words.Number();
  if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
  call.driver.Wait(seconds);
}

void Drag(Call& call) {
  // Read in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed and the points could change places.
  const Vec2 from = call.words.Point();
  call.driver.Drag(from, call.words.Point());
}

void PressKey(Call& call) {
  const std::string name = call.words.Word();
  if (name == "Escape") return call.driver.Press(Key::Escape);
  if (name == "Return" || name == "Enter") return call.driver.Press(Key::Enter);
  if (name == "Backspace") return call.driver.Press(Key::Backspace);
  // A single character is typed as text, and the frame after it lets the game take it in.
  if (name.size() == 1) Input::Type(name);
  call.driver.Frame();  // As in the window, the game ignores every other key.
}

void Network(Call& call) {
  const std::string state = call.words.Word();
  // Anything else is refused, so that a slip such as "On" is not taken for "off".
  if (state != "on" && state != "off") throw std::runtime_error("the network is 'on' or 'off'");
  call.driver.SetNetwork(state == "on");
}

void SetService(Call& call) {
  const std::string name = call.words.Word();
  const std::string outcome = call.words.Word();
  // The delay is optional; when it is missing, the driver is told so and no number is made up
  // here.
  call.driver.SetService(name, outcome, call.words.AnyLeft() ? std::optional(call.words.Number()) : std::nullopt);
}

void Ui(Call& call) {
  const UiView ui = call.driver.Ui();
  // Made an array explicitly, because a default Json is null and a screen without buttons should
  // give [].
  Json buttons = Json::array();
  for (const auto& button : ui.buttons) {
    buttons.push_back({{"name", button.name},
                       {"x", std::lround(button.center.x)},
                       {"y", std::lround(button.center.y)},
                       {"w", std::lround(button.size.x)},
                       {"h", std::lround(button.size.y)}});
  }
  // Merges into the answer, so the "ok" already there stays. With no ad showing, "ad" is null.
  call.answer.update(Json{{"screens", ui.screens},
                          {"timeScale", ui.timeScale},
                          {"banner", ui.banner},
                          {"ad", ui.ad.empty() ? Json() : Json(ui.ad)},
                          {"buttons", buttons},
                          {"texts", ui.texts}});
}

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

Json Describe(const BoardView::Shelf& shelf) {
  const auto coordinate = [](float value) {
    // Whole coordinates are written without a fraction: 2.0 becomes 2, while 2.5 stays 2.5.
    return value == std::round(value) ? Json(std::lround(value)) : Json(value);
  };
  Json slots = Json::array();
  for (const std::optional<Vec2>& point : shelf.slots) {
    // A slot out of reach becomes null and keeps its place, so positions here match those in the
    // rows.
    slots.push_back(point ? Json::array({std::lround(point->x), std::lround(point->y)}) : Json());
  }
  return {{"type", shelf.type}, {"grid", Json::array({coordinate(shelf.grid.x), coordinate(shelf.grid.y)})},
          {"lock", shelf.lock}, {"web", shelf.web},
          {"door", shelf.door}, {"rows", shelf.rows},
          {"slots", slots}};
}

void Board(Call& call) {
  // Raises when no stage is loaded, which reaches the script as an error reply.
  const BoardView board = BoardView::Look();
  Json shelves = Json::array();
  for (const BoardView::Shelf& shelf : board.shelves) shelves.push_back(Describe(shelf));
  call.answer.update(Json{{"stage", board.stage},
                          {"started", board.started},
                          {"idle", board.idle},
                          {"won", board.won},
                          {"lost", board.lost},
                          {"score", board.score},
                          {"winScore", board.winScore},
                          {"moves", board.moves},
                          {"movesLeft", OrNull(board.movesLeft)},
                          {"secondsLeft", OrNull(board.secondsLeft)},
                          {"shelves", shelves}});
}

void Stats(Call& call) {
  const RunStats stats = call.driver.Stats();
  call.answer.update(Json{{"frames", stats.frames},
                          {"objects", stats.objects},
                          {"errors", stats.errors},
                          {"drawCalls", stats.drawCalls},
                          {"triangles", stats.triangles}});
}

// A plain function pointer suffices, since the lambdas in the table capture nothing. The arguments
// text serves the help; the functions check what they read themselves.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", "S", "run S seconds of frames", Wait},
    {"down", "X Y", "touch, in pixels from the top left", [](Call& c) { c.driver.Down(c.words.Point()); }},
    {"move", "X Y", "move the finger", [](Call& c) { c.driver.Move(c.words.Point()); }},
    {"up", "", "lift the finger", [](Call& c) { c.driver.Up(); }},
    {"tap", "NAME", "touch and lift on a button that `ui` lists", [](Call& c) { c.driver.Tap(c.words.Rest()); }},
    {"drag", "X Y X Y", "touch, move and lift", Drag},
    {"key", "NAME", "press a key; Escape is the back key", PressKey},
    {"type", "TEXT", "replace the focused field's text and submit it", [](Call& c) { c.driver.Type(c.words.Rest()); }},
    {"skip", "S", "move the wall clock, forward or back", [](Call& c) { c.driver.Skip(c.words.Number()); }},
    {"pause", "", "send the app to the background", [](Call& c) { c.driver.Pause(); }},
    {"resume", "", "bring it back", [](Call& c) { c.driver.Resume(); }},
    {"network", "on|off", "set reachability", Network},
    {"service", "NAME OUTCOME [DELAY]", "make a local service ok, fail or silent", SetService},
    {"shot", "FILE", "write the screen as a PNG", [](Call& c) { c.driver.Shot(c.words.Rest()); }},
    {"ui", "", "the screens, buttons and texts", Ui},
    {"board", "", "the stage's counters, shelves and goods", Board},
    {"stats", "", "frames, objects, errors and drawing cost", Stats},
    {"quit", "", "end the run", [](Call&) { Player::Current().RequestQuit(); }},
};

void Dispatch(Call& call) {
  // A blank line gives an empty name, which matches no entry and ends as an unknown command.
  const std::string name = call.words.AnyLeft() ? call.words.Word() : "";
  for (const Command& command : kCommands) {
    if (command.name == name) return command.run(call);
  }
  throw std::runtime_error("unknown command '" + name + "'");
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Call call{driver, Words(line), {{"ok", true}}};
  try {
    Dispatch(call);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so results gathered before the failure do not mix with the error.
    call.answer = {{"ok", false}, {"error", error.what()}};
  }
  // Kept on one line by the indent of -1. This runs outside the try, and by default dump throws on
  // invalid UTF-8, so bad bytes are replaced instead.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text = "Commands, one a line on standard input:\n";
  for (const Command& command : kCommands) {
    // Name and arguments are padded to 30 columns together to line up the purposes; the longest,
    // for "service", takes 28.
    text += fmt::format("  {:<30}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
  }
  return text;
}

}  // namespace shelfwise
