/*
 * Lets a test write a board as short strings and read it back in the same letters. WriteStage
 * turns the strings into a stage file, Open launches the game on it, and Deal goes on until the
 * stage has started and can be played. From then on moves are made by dragging between slots, and
 * Shelves describes the result for comparison. A step that does not come about in time throws, so
 * the test stops there and not at a later, misleading check.
 */
#include "tests/support/board_test.h"

#include <map>
#include <sstream>

#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "screens/gameplay/game_sort_controller.h"
#include "tests/support/in_house_ads.h"

namespace shelfwise {

namespace {

constexpr int kShelvesAbreast = 3;

// Read in both directions: letter to id when a stage is written, id to letter when a board is
// described. '_' is an empty slot.
const std::map<char, std::string> kGoods{{'a', "apple"},     {'b', "banana"},    {'c', "carrot"},   {'d', "duck"},
                                         {'e', "egg_cup"},   {'f', "cheese"},    {'g', "grapes"},   {'h', "honey"},
                                         {'i', "ice_cream"}, {'j', "juice_box"}, {'k', "key_gold"}, {'_', ""}};

std::string LetterOf(const std::string& id) {
  for (const auto& [letter, good] : kGoods) {
    if (good == id) return {letter};
  }
  // An id without a letter is shown in full, so an unexpected item stands out in a failed
  // comparison.
  return id;
}

void ApplyWord(const std::string& word, Json& shelf) {
  // Reads from the first digit on, so "lock3" gives 3. It runs only for the words that need a
  // number, and one of those without any digit throws.
  const auto number = [&] { return std::stoi(word.substr(word.find_first_of("0123456789"))); };
  if (word == "open") shelf["type"] = 1;
  if (word == "single") shelf["type"] = 2;
  if (word == "door") shelf["_door"] = 1;
  if (word.starts_with("lock")) shelf["shelfLock"]["lockAmount"] = number();
  if (word.starts_with("web")) shelf["_webAmount"] = number();
  if (word.starts_with("belt")) shelf["_conveyorId"] = number();
}

Json ParseShelf(const std::string& text, int index) {
  // Three shelves to a row, with x from -1 to 1 and y going down: index 4 gives x = 4 % 3 - 1 = 0
  // and y = -(4 / 3) = -1.
  Json shelf{{"positionGrid", {index % kShelvesAbreast - 1, -(index / kShelvesAbreast)}}};
  const std::size_t colon = text.find(':');
  std::istringstream words(colon == std::string::npos ? "" : text.substr(0, colon));
  for (std::string word; words >> word;) ApplyWord(word, shelf);

  Json& rows = shelf["rowsData"];
  rows.push_back(Json::array());
  // "lock2 open: a _ b | c" gives the rows apple, empty, banana and then carrot, with the words
  // before the colon already applied. Without a colon the whole text is rows. Spaces are skipped,
  // and a letter missing from kGoods throws.
  for (const char letter : colon == std::string::npos ? text : text.substr(colon + 1)) {
    if (letter == '|') {
      rows.push_back(Json::array());
    } else if (letter != ' ') {
      rows.back().push_back(kGoods.at(letter));
    }
  }
  return shelf;
}

// Empty rows at the back are left out, so "a _ b | _ _ _" reads as "a _ b". The first row stays
// even when it is empty.
std::string DescribeShelf(const BoardView::Shelf& shelf) {
  std::vector<std::string> rows;
  for (const auto& row : shelf.rows) {
    std::vector<std::string> letters;
    for (const std::string& id : row) letters.push_back(LetterOf(id));
    rows.push_back(fmt::format("{}", fmt::join(letters, " ")));
  }
  while (rows.size() > 1 && rows.back().find_first_not_of("_ ") == std::string::npos) rows.pop_back();
  return fmt::format("{}", fmt::join(rows, " | "));
}

}  // namespace

void BoardTest::WriteStage(const Rows& shelves, const Rules& rules) const {
  // `more` is placed between the braces as it stands, so it must hold complete JSON members.
  // Objectives and shelves are then appended to whatever it brought along.
  Json stage = Json::parse("{" + rules.more + "}");
  if (rules.seconds) stage["objectives"].push_back({{"stageType", 1}, {"floatValue", *rules.seconds}});
  if (rules.moves) stage["objectives"].push_back({{"stageType", 2}, {"floatValue", *rules.moves}});
  for (int index = 0; index < std::ssize(shelves); ++index)
    stage["shelfData"].push_back(ParseShelf(shelves[index], index));
  assets.Write(fmt::format("StageData/Stage_{}.json", rules.stage), stage.dump());
}

void BoardTest::Open(const Rows& shelves, const Rules& rules) {
  WriteStage(shelves, rules);
  LaunchBare();
  StartInHouseAds();
  GameSortController::LoadStage(rules.stage);
  if (!RunUntil(BoardView::IsLoaded)) throw std::runtime_error("the board was never built");
  // Done once the board is loaded and before the stage starts, so that no tutorial gets in the way
  // of the test's own moves.
  if (!rules.tutorials) Stage().tutorialScenario = nullptr;
}

void BoardTest::Deal(const Rows& shelves, const Rules& rules) {
  Open(shelves, rules);
  if (!RunUntil([] { return Stage().FinishedGameStartAnim(); })) throw std::runtime_error("the stage never opened");
  // Some stages wait for a confirmation before they start, others have started by themselves.
  if (!Stage().HasStarted()) Tap("Confirm");
  if (!RunUntil([] { return Stage().HasStarted(); })) throw std::runtime_error("the stage never started");
  driver->Frame();
}

Vec2 BoardTest::PointOf(Slot slot) {
  // Does not wait for a slot to come into reach, but throws if it is not there now.
  const std::optional<Vec2> point = Board().shelves.at(slot.shelf).slots.at(slot.slot);
  if (!point) throw std::runtime_error(fmt::format("slot {} of shelf {} is out of reach", slot.slot, slot.shelf));
  return *point;
}

void BoardTest::Drag(Slot from, Slot to) { driver->Drag(PointOf(from), PointOf(to)); }

void BoardTest::Settle() {
  if (!RunUntil(BoardView::IsIdle)) throw std::runtime_error("the board never came to rest");
}

// Returns with the board at rest. Drag alone returns earlier, for tests that look at what happens
// in between.
void BoardTest::Play(Slot from, Slot to) {
  Drag(from, to);
  Settle();
}

BoardTest::Rows BoardTest::Shelves() {
  Rows shelves;
  for (const BoardView::Shelf& shelf : Board().shelves) shelves.push_back(DescribeShelf(shelf));
  return shelves;
}

GameSortManager& BoardTest::Stage() { return *Ref(GameSortManager::Instance()); }
GameSessionData& BoardTest::Attempt() { return *Stage().SessionData(); }
Shelf& BoardTest::ShelfAt(int index) { return *Stage().StageSetup().CreatedShelves().at(index); }

// The row comes second and counts from the front, while `slot` names the shelf and the place in
// that row.
MatchableItemBase& BoardTest::ItemAt(Slot slot, int row) {
  return *ShelfAt(slot.shelf).Rows().at(row)->Items().at(slot.slot);
}

std::string BoardTest::IdOf(char letter) { return kGoods.at(letter); }

}  // namespace shelfwise
