/*
 * Rates moves between front rows and answers the best, with a little chance mixed in. The
 * constructor first counts the goods that lie open; `Choose` then tries each ordered pair of
 * shelves and sends the candidates through `Offer`, which keeps the best so far. A good is rated
 * by what its going does to the source's worth plus what its coming does to the target's, while
 * doors and keys have fixed worths.
 */
#include "tools/monkey/move_chooser.h"

#include <algorithm>
#include <map>

#include "content/game_const.h"

namespace shelfwise::monkey {
namespace {

using Shelf = BoardView::Shelf;

constexpr float kKeyWorth = 20;
// With the whim a door reaches at most 2.5, so a good that gains more than that wins over it.
constexpr float kDoorWorth = 0.5F;
/// Enough to break ties and to get out of circles.
constexpr float kWhim = 2;

bool IsOpen(const Shelf& shelf) { return shelf.lock == 0 && shelf.web == 0 && !shelf.door; }
bool IsDispenser(const Shelf& shelf) { return shelf.slots.size() == 1; }
std::optional<Vec2> MiddleSlot(const Shelf& shelf) { return shelf.slots[shelf.slots.size() / 2]; }

std::vector<std::string> FrontRow(const Shelf& shelf) {
  std::vector<std::string> row = shelf.rows.front();
  // A front row shorter than the shelf is filled up with empty names, so that `row` and `slots`
  // share one index.
  row.resize(shelf.slots.size());
  return row;
}

bool HidesGoods(const Shelf& shelf) {
  const auto hasGoods = [](const auto& row) { return std::ranges::count(row, "") < std::ssize(row); };
  return std::any_of(shelf.rows.begin() + 1, shelf.rows.end(), hasGoods);
}

class Chooser {
 public:
  Chooser(const BoardView& board, Random& random) : board(board), random(random) {
    for (const Shelf& shelf : board.shelves) {
      if (!IsOpen(shelf)) continue;
      for (const std::string& id : FrontRow(shelf)) ++atHand[id];
    }
  }

  std::optional<BoardMove> Choose() {
    for (const Shelf& source : board.shelves) {
      for (const Shelf& target : board.shelves) {
        if (&source == &target) continue;
        if (source.door && !target.door && !IsDispenser(target)) {
          Offer(MiddleSlot(source), MiddleSlot(target), kDoorWorth);
        }
        for (std::size_t slot = 0; IsOpen(source) && slot < source.slots.size(); ++slot)
          OfferGood(source, slot, target);
      }
    }
    return best;
  }

 private:
  /// How near the front row is to clearing, or to making way for the row behind.
  float Worth(const Shelf& shelf, const std::vector<std::string>& row) {
    const auto free = std::ranges::count(row, "");
    // Taking the last good away from before a hidden row raises the worth: with three slots, from
    // 1.5 * 2 = 3 to 8.
    if (free == std::ssize(row)) return HidesGoods(shelf) ? 8 : 0;
    float worth = HidesGoods(shelf) ? 1.5F * static_cast<float>(free) : 0;
    for (const std::string& id : row) {
      if (id.empty() || atHand[id] < GameConst::MATCHABLE_PER_SET) continue;
      const auto alike = std::ranges::count(row, id);
      if (alike == GameConst::MATCHABLE_PER_SET) return 40;
      // A pair with one free slot is worth 6 + 6 * 1 = 12, but only 6 with none, since a full row
      // must first give something up.
      worth = std::max(worth, static_cast<float>(alike == 2 ? 6 + 6 * free : free));
    }
    return worth;
  }

  /// What putting `id` in the slot, or emptying it, does to the shelf's worth.
  float Gain(const Shelf& shelf, std::size_t slot, const std::string& id) {
    std::vector<std::string> row = FrontRow(shelf);
    const float before = Worth(shelf, row);
    row[slot] = id;
    return Worth(shelf, row) - before;
  }

  void OfferGood(const Shelf& source, std::size_t slot, const Shelf& target) {
    const std::string id = FrontRow(source)[slot];
    if (id.empty()) return;
    // Tested before `IsOpen`, which refuses a locked shelf.
    if (target.lock > 0 && GameConst::IsKeyItem(id)) return Offer(source.slots[slot], target.slots.front(), kKeyWorth);
    if (!IsOpen(target) || IsDispenser(target)) return;

    const std::vector<std::string> row = FrontRow(target);
    const std::size_t free = std::ranges::find(row, "") - row.begin();
    if (free < row.size())
      Offer(source.slots[slot], target.slots[free], Gain(source, slot, "") + Gain(target, free, id));
  }

  void Offer(std::optional<Vec2> from, std::optional<Vec2> to, float worth) {
    worth += random.Range(0.0F, kWhim);
    // An empty `best` takes the first offer whatever its worth, so a move that loses worth is
    // still chosen when nothing better exists.
    if (!from || !to || (best && worth <= bestWorth)) return;
    best = {*from, *to};
    bestWorth = worth;
  }

  const BoardView& board;
  Random& random;
  /// How many of each good can be picked up.
  std::map<std::string, int> atHand;
  std::optional<BoardMove> best;
  float bestWorth = 0;
};

}  // namespace

std::optional<BoardMove> ChooseMove(const BoardView& board, Random& random) { return Chooser(board, random).Choose(); }

}  // namespace shelfwise::monkey
