/// The board's rules with no screen and no time: small enough to copy for every move that a search tries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// One drag. Shelves are numbered in the stage's order, and slots from the left of the front row. A key goes to the
/// middle slot of its lock, and a door from middle slot to middle slot.
struct Move {
  enum class Kind { Item, Key, Door };
  Kind kind = Kind::Item;
  int fromShelf = 0;
  int fromSlot = 0;
  int toShelf = 0;
  int toSlot = 0;
  bool operator==(const Move&) const = default;
};

std::string ToString(const Move& move);

/// Limits are not modelled here: a caller holds the number of moves against them.
class BoardModel {
 public:
  static constexpr int kMaxShelves = 24;
  static constexpr int kMaxKinds = 48;

  /// An id, numbered from 1 within its stage; 0 is an empty slot.
  using Kind = uint8_t;
  using Row = std::array<Kind, kRowSlots>;

  struct Shelf {
    Row front{};
    uint8_t nextRow = 0;  ///< The rows behind the front are those from `nextRow` up to `endRow` of the stock.
    uint8_t endRow = 0;
    uint8_t lock = 0;
    uint8_t web = 0;
    bool door = false;
    bool dispenser = false;

    int Count() const { return (front[0] != 0) + (front[1] != 0) + (front[2] != 0); }
    int CountOf(Kind kind) const { return (front[0] == kind) + (front[1] == kind) + (front[2] == kind); }
    int FreeSlots() const { return (dispenser ? 1 : kRowSlots) - Count(); }
    bool HasRowBehind() const { return nextRow < endRow; }
    /// Blocked by something that one drag of a door does not lift.
    bool IsSealed() const { return lock > 0 || web > 0; }
    bool IsBlocked() const { return IsSealed() || door; }
    bool TakesGoods() const { return !IsBlocked() && !dispenser && FreeSlots() > 0; }
  };

  /// Throws when the stage is too large for the model or a row is longer than its shelf.
  explicit BoardModel(const Stage& stage);

  /// Whether the game takes this drag as a move onto exactly that slot.
  bool Allows(const Move& move) const;
  /// Plays an allowed move and all that follows from it: clears, rows coming forward, webs and the no-move rule.
  void Play(const Move& move);
  /// The allowed moves worth trying: none within a shelf, no door onto a dispenser, and one of any that are alike.
  std::vector<Move> Moves() const;

  bool Won() const { return score == stock->winScore; }
  /// The last move brought up the game's no-move notice, which ends the attempt even where a drag is still possible.
  bool OutOfPossibleMoves() const { return outOfPossibleMoves; }
  int Score() const { return score; }

  /// The board as a player sees it, with nothing behind the second rows.
  BoardModel Visible() const;
  /// Equal for boards of one stage that differ only in the order within front rows.
  uint64_t Fingerprint() const;

  std::span<const Shelf> Shelves() const { return {shelves.data(), shelfCount}; }
  /// Only for a shelf that has one.
  const Row& RowBehind(const Shelf& shelf) const { return stock->rows[shelf.nextRow]; }
  bool IsKey(Kind kind) const { return stock->isKey[kind]; }

  /// A shelf's ids from the front, "" for an empty slot: the front row, then the rows that are still behind it.
  std::vector<std::vector<std::string>> Rows(int shelf) const;
  /// A shelf as text, such as "pear _ duck | duck duck pear (lock 1)".
  std::string Describe(int shelf) const;

 private:
  /// What never changes during play, shared by all copies of a board.
  struct Stock {
    std::vector<std::string> ids{""};
    std::array<bool, kMaxKinds> isKey{};
    std::vector<Row> rows;
    std::vector<int> webOrder;
    int winScore = 0;

    Kind KindOf(const std::string& id);
    void AddRows(const ShelfPlan& plan);
  };

  void Settle(Shelf& shelf);
  void RemoveWebLayer();
  bool NoMoveRuleApplies() const;
  std::vector<int> DistinctTargets() const;
  void AddDoorMoves(int from, std::vector<Move>& moves) const;
  void AddKeyMoves(int from, int slot, std::vector<Move>& moves) const;

  std::shared_ptr<const Stock> stock;
  std::array<Shelf, kMaxShelves> shelves;
  size_t shelfCount = 0;
  int score = 0;
  bool outOfPossibleMoves = false;
};

}  // namespace shelfwise::stages
