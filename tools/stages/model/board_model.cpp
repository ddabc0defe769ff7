/*
 * Plays the game's rules on a compact copy of a stage, with ids turned into small numbers. The
 * constructor puts what never changes, such as the rows and the web order, into one constant Stock
 * that copies of a board share; the shelves hold only what play changes. Moves lists what is worth
 * trying, Allows tests a single move, and Play carries one out, settles the shelves and then looks
 * for a jam. Play tests nothing itself, so its move must come from Moves or have passed Allows.
 */
#include "tools/stages/model/board_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "board/controller/jam_rule.h"
#include "tools/stages/model/dice.h"

namespace shelfwise::stages {
namespace {

// Keys and doors act on a whole shelf, so their target slot only has to be a valid one; Play
// ignores it.
constexpr int kMiddleSlot = 1;
static_assert(kSetSize == GameConst::MATCHABLE_PER_SET && kRowSlots == GameConst::ROW_CAPACITY);

/// Webs give way from the top row down, and within a row from the left.
std::vector<int> WebOrder(const Stage& stage) {
  std::vector<int> order;
  for (int i = 0; i < std::ssize(stage.shelves); ++i) {
    if (stage.shelves[i].web > 0) order.push_back(i);
  }
  std::ranges::sort(order, {}, [&](int i) { return std::pair{-stage.shelves[i].grid.y, stage.shelves[i].grid.x}; });
  return order;
}

int FirstSlotOf(const BoardModel::Row& row, BoardModel::Kind kind) {
  return static_cast<int>(std::ranges::find(row, kind) - row.begin());
}

}  // namespace

std::string ToString(const Move& move) {
  constexpr std::array kNames{"item", "key", "door"};
  // The names are indexed by the value of Move::Kind, so they must keep its order.
  return fmt::format("{} from shelf {} slot {} to shelf {} slot {}", kNames[static_cast<int>(move.kind)],
                     move.fromShelf, move.fromSlot, move.toShelf, move.toSlot);
}

BoardModel::Kind BoardModel::Stock::KindOf(const std::string& id) {
  const auto kind = std::ranges::find(ids, id) - ids.begin();
  // An unknown id gets the next free number, ids.size(). This test comes before the append, so
  // neither ids nor isKey is used past kMaxKinds.
  if (kind == kMaxKinds) throw std::invalid_argument("The stage has too many ids");
  if (kind == std::ssize(ids)) ids.push_back(id);
  isKey[kind] = IsKeyId(id);
  return static_cast<Kind>(kind);
}

void BoardModel::Stock::AddRows(const ShelfPlan& plan) {
  for (const auto& entries : plan.rows) {
    if (std::ssize(entries) > plan.Slots()) throw std::invalid_argument("A row is longer than its shelf");
    Row& row = rows.emplace_back();
    // Slots that the entries don't reach stay 0, which means empty; a dispenser's row thus fills
    // only slot 0.
    for (size_t slot = 0; slot < entries.size(); ++slot) row[slot] = KindOf(entries[slot].id);
  }
  // Shelves keep their row indexes in single bytes, and endRow can equal the row count, so 255
  // rows are the most that fit.
  if (rows.size() > UINT8_MAX) throw std::invalid_argument("The stage has too many rows");
}

BoardModel::BoardModel(const Stage& stage) {
  if (stage.shelves.size() > kMaxShelves) throw std::invalid_argument("The stage has too many shelves");
  Stock built{.webOrder = WebOrder(stage), .winScore = stage.GoodsCount()};
  for (const ShelfPlan& plan : stage.shelves) {
    Shelf& shelf = shelves[shelfCount++];
    shelf.nextRow = static_cast<uint8_t>(built.rows.size());
    built.AddRows(plan);
    shelf.endRow = static_cast<uint8_t>(built.rows.size());
    // The first row moves into front, and nextRow then names the row behind it. With rows 4 to 6,
    // nextRow becomes 5 and endRow stays 7. Nothing is settled until the first Play.
    if (shelf.HasRowBehind()) shelf.front = built.rows[shelf.nextRow++];
    shelf.lock = static_cast<uint8_t>(plan.lock);
    shelf.web = static_cast<uint8_t>(plan.web);
    shelf.door = plan.door;
    shelf.dispenser = plan.IsDispenser();
  }
  stock = std::make_shared<const Stock>(std::move(built));
}

bool BoardModel::Allows(const Move& move) const {
  // A negative index turns into a huge size_t, so one comparison catches both ends.
  const auto exists = [&](size_t shelf, size_t slot) { return shelf < shelfCount && slot < kRowSlots; };
  if (!exists(move.fromShelf, move.fromSlot) || !exists(move.toShelf, move.toSlot)) return false;
  const Shelf& from = shelves[move.fromShelf];
  const Shelf& to = shelves[move.toShelf];
  // An empty dispenser can't take a door; NoMoveRuleApplies tells the jam rule the same through
  // takesDoor.
  if (move.kind == Move::Kind::Door) return from.door && !to.door && !(to.dispenser && to.Count() == 0);

  const Kind kind = from.front[move.fromSlot];
  if (kind == 0 || from.IsBlocked()) return false;
  if (move.kind == Move::Kind::Key) return IsKey(kind) && to.lock > 0;
  return to.TakesGoods() && to.front[move.toSlot] == 0;
}

void BoardModel::Play(const Move& move) {
  Shelf& from = shelves[move.fromShelf];
  Shelf& to = shelves[move.toShelf];
  switch (move.kind) {
    case Move::Kind::Item:
      // The target slot is empty, so the swap leaves a 0 behind.
      std::swap(from.front[move.fromSlot], to.front[move.toSlot]);
      break;
    case Move::Kind::Key:
      from.front[move.fromSlot] = 0;
      --to.lock;
      break;
    case Move::Kind::Door:
      std::swap(from.door, to.door);
      break;
  }
  // The game checks every shelf after a move, blocked ones too.
  for (size_t i = 0; i < shelfCount; ++i) Settle(shelves[i]);
  // This must follow the settling, since rows that come forward can open new moves. A won board
  // doesn't count as stuck.
  outOfPossibleMoves = !Won() && NoMoveRuleApplies();
}

// Example: a front of 5 5 5 scores and is cleared, an empty row behind it is skipped, and 2 0 3
// then stays. The front is cleared before the return for a shelf without rows, or the same set
// would score again after the next move. A dispenser's other slots are always 0, so it moves on
// only once its item is taken.
void BoardModel::Settle(Shelf& shelf) {
  // Three equal slots are a set or an empty row; either way the next row comes forward.
  while (shelf.front[0] == shelf.front[1] && shelf.front[1] == shelf.front[2]) {
    if (shelf.front[0] != 0) {
      score += kSetSize;
      shelf.front = {};
      RemoveWebLayer();
    }
    if (!shelf.HasRowBehind()) return;
    shelf.front = stock->rows[shelf.nextRow++];
  }
}

// Each set takes one layer from the first shelf in web order that still has any. With webs of 2
// and 3, the first shelf is free after two sets and the second after three more.
void BoardModel::RemoveWebLayer() {
  const auto webbed = std::ranges::find_if(stock->webOrder, [&](int i) { return shelves[i].web > 0; });
  if (webbed != stock->webOrder.end()) --shelves[*webbed].web;
}

bool BoardModel::NoMoveRuleApplies() const {
  std::array<FrontRowSummary, kMaxShelves> rows;
  for (size_t i = 0; i < shelfCount; ++i) {
    const Shelf& shelf = shelves[i];
    std::ranges::copy(shelf.front, rows[i].goods.begin());
    rows[i].dispenser = shelf.dispenser;
    rows[i].locked = shelf.lock > 0;
    rows[i].webbed = shelf.web > 0;
    rows[i].door = shelf.door;
    rows[i].key = std::ranges::any_of(shelf.front, [&](Kind kind) { return IsKey(kind); });
    rows[i].takesDoor = !shelf.dispenser || shelf.Count() > 0;
  }
  // The span stops at shelfCount, so the unused rest of the array isn't taken for shelves.
  return IsJammed(std::span(rows.data(), shelfCount));
}

/// The shelves that take goods, with one standing for all the bare ones.
std::vector<int> BoardModel::DistinctTargets() const {
  std::vector<int> targets;
  bool hasBare = false;
  for (int i = 0; i < std::ssize(Shelves()); ++i) {
    if (!shelves[i].TakesGoods()) continue;
    // A settled shelf with an empty front has no rows behind it either, so the bare ones are
    // interchangeable as targets. The exchange lets the first through and drops the rest.
    if (shelves[i].Count() == 0 && std::exchange(hasBare, true)) continue;
    targets.push_back(i);
  }
  return targets;
}

void BoardModel::AddDoorMoves(int from, std::vector<Move>& moves) const {
  for (int to = 0; to < std::ssize(Shelves()); ++to) {
    // Narrower than Allows, which accepts a dispenser that still holds something.
    if (shelves[to].door || shelves[to].dispenser) continue;
    moves.push_back({Move::Kind::Door, from, kMiddleSlot, to, kMiddleSlot});
  }
}

void BoardModel::AddKeyMoves(int from, int slot, std::vector<Move>& moves) const {
  for (int to = 0; to < std::ssize(Shelves()); ++to) {
    if (shelves[to].lock > 0) moves.push_back({Move::Kind::Key, from, slot, to, kMiddleSlot});
  }
}

std::vector<Move> BoardModel::Moves() const {
  const std::vector<int> targets = DistinctTargets();
  std::vector<Move> moves;
  moves.reserve(shelfCount * kRowSlots * (targets.size() + 1));
  for (int from = 0; from < std::ssize(Shelves()); ++from) {
    const Shelf& shelf = shelves[from];
    // Doors come before the test for a blocked shelf, so that a door can leave a shelf whose goods
    // can't move.
    if (shelf.door) AddDoorMoves(from, moves);
    if (shelf.IsBlocked()) continue;
    for (int slot = 0; slot < kRowSlots; ++slot) {
      const Kind kind = shelf.front[slot];
      // Equal items on a shelf give the same moves, so 7 7 0 is tried from slot 0 only.
      if (kind == 0 || FirstSlotOf(shelf.front, kind) != slot) continue;
      if (IsKey(kind)) AddKeyMoves(from, slot, moves);
      for (int to : targets) {
        if (to != from) moves.push_back({Move::Kind::Item, from, slot, to, FirstSlotOf(shelves[to].front, 0)});
      }
    }
  }
  return moves;
}

// Cuts each shelf to its front and the kVisibleRows - 1 rows behind it, and never lengthens one.
// The shared stock stays whole, winScore included.
BoardModel BoardModel::Visible() const {
  BoardModel visible = *this;
  for (Shelf& shelf : visible.shelves) {
    shelf.endRow = static_cast<uint8_t>(std::min<int>(shelf.endRow, shelf.nextRow + kVisibleRows - 1));
  }
  return visible;
}

uint64_t BoardModel::Fingerprint() const {
  uint64_t print = 0;
  for (const Shelf& shelf : Shelves()) {
    print = Dice::Mix(print + (shelf.nextRow << 24 | shelf.lock << 16 | shelf.web << 8 | shelf.door) + 1);
    // Adding the mixed kinds makes the order within a row irrelevant: 3 7 0 and 7 0 3 give the
    // same print. The order of shelves does count, as each sum goes through the next Mix. Rows
    // beyond nextRow aren't read, so a Visible copy has the same print as its full board.
    for (Kind kind : shelf.front) print += Dice::Mix(kind);
  }
  return print;
}

std::vector<std::vector<std::string>> BoardModel::Rows(int index) const {
  const Shelf& shelf = shelves.at(index);
  std::vector<std::vector<std::string>> rows;
  const auto add = [&](const Row& row) {
    auto& ids = rows.emplace_back();
    for (int slot = 0; slot < (shelf.dispenser ? 1 : kRowSlots); ++slot) ids.push_back(stock->ids[row[slot]]);
  };
  add(shelf.front);
  for (int row = shelf.nextRow; row < shelf.endRow; ++row) add(stock->rows[row]);
  return rows;
}

// Gives text such as "apple _ pear | _ duck _ (lock 2)", front row first. Rows throws for a bad
// index, so it must run before the unchecked access to shelves below.
std::string BoardModel::Describe(int index) const {
  std::vector<std::string> rows;
  for (auto& ids : Rows(index)) {
    std::ranges::replace(ids, std::string(), std::string("_"));
    rows.push_back(fmt::format("{}", fmt::join(ids, " ")));
  }
  std::string text = fmt::format("{}", fmt::join(rows, " | "));
  const Shelf& shelf = shelves[index];
  if (shelf.lock > 0) text += fmt::format(" (lock {})", shelf.lock);
  if (shelf.web > 0) text += fmt::format(" (web {})", shelf.web);
  if (shelf.door) text += " (door)";
  return text;
}

}  // namespace shelfwise::stages
