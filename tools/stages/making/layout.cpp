/*
 * Reads the picture row by row, centres each row on x = 0 and the rows together on y = 0, and
 * turns the marks into shelves and belts. Shelves are appended in reading order, a belt's riders
 * at the mark that starts it. The dice decide only how many riders a belt gets.
 */
#include "tools/stages/making/layout.h"

#include <algorithm>

namespace shelfwise::stages {
namespace {

constexpr int kFewestOnHorizontalBelt = 5;
constexpr int kFewestOnVerticalBelt = 7;
// In hundredths of a unit a second: belts quicken over the hundred stages.
constexpr int kSlowestBelt = 40;
constexpr int kBeltSpeedGain = 20;

double Width(char mark) { return mark == 'd' ? 0.5 : 1; }

void AddBelt(Stage& stage, bool vertical, GridPoint grid, Dice& dice) {
  // Ids start at 1 because belt 0 marks a shelf that stands still.
  const int id = static_cast<int>(stage.belts.size()) + 1;
  const int hundredths = kSlowestBelt + kBeltSpeedGain * stage.number / kStageCount;
  const double speed = (id % 2 == 0 ? hundredths : -hundredths) / 100.0;  // Two belts run against each other.
  stage.belts.push_back({id, vertical ? GridPoint{0, speed} : GridPoint{speed, 0}, grid});

  const int riders = (vertical ? kFewestOnVerticalBelt : kFewestOnHorizontalBelt) + dice.Below(2);
  for (int i = 0; i < riders; ++i) {
    // Riders stand one unit apart around the middle: five of them at -2, -1, 0, 1 and 2.
    const double along = i - (riders - 1) / 2.0;
    const GridPoint place = vertical ? GridPoint{grid.x, along} : GridPoint{along, grid.y};
    stage.shelves.push_back({.style = ShelfStyle::Open, .grid = place, .belt = id});
  }
}

void Place(Stage& stage, char mark, GridPoint grid, Dice& dice) {
  const GridPoint column{grid.x, 0};
  if (mark == 'C') stage.shelves.push_back({.style = ShelfStyle::Cabinet, .grid = grid});
  if (mark == 'S') stage.shelves.push_back({.style = ShelfStyle::Open, .grid = grid});
  if (mark == 'D' || mark == 'd') stage.shelves.push_back({.style = ShelfStyle::Dispenser, .grid = grid});
  if (mark == 'H') AddBelt(stage, false, grid, dice);
  // Later V marks in the same column find its belt and add nothing. The x values must match
  // exactly, so rows need dots that keep the column in line.
  if (mark == 'V' && std::ranges::count(stage.belts, column, &Belt::grid) == 0) AddBelt(stage, true, column, dice);
}

void PlaceRow(Stage& stage, std::string_view row, double y, Dice& dice) {
  // Starts half the row's width left of the middle: "ddd" is 1.5 wide, so it starts at -0.75 and
  // its centres fall on -0.5, 0 and 0.5.
  double left = 0;
  for (char mark : row) left -= Width(mark) / 2;
  for (char mark : row) {
    Place(stage, mark, {left + Width(mark) / 2, y}, dice);
    left += Width(mark);
  }
}

}  // namespace

Stage LayOut(int number, std::string_view shape, Dice& dice) {
  Stage stage{.number = number};
  // Three rows have two slashes, so they lie at y = 1, 0 and -1.
  double y = static_cast<double>(std::ranges::count(shape, '/')) / 2;
  for (size_t start = 0; start < shape.size(); --y) {
    const size_t end = std::min(shape.find('/', start), shape.size());
    PlaceRow(stage, shape.substr(start, end - start), y, dice);
    start = end + 1;
  }
  return stage;
}

}  // namespace shelfwise::stages
