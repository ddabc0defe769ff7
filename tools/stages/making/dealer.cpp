#include "tools/stages/making/dealer.h"

#include <algorithm>
#include <array>

#include "tools/stages/making/blockers.h"
#include "tools/stages/making/goods_catalogue.h"
#include "tools/stages/making/layout.h"
#include "tools/stages/review/board_checks.h"

namespace shelfwise::stages {
namespace {

/// A setting's values in the loosest and in the tightest deal.
struct Range {
  int loose;
  int tight;
};

constexpr Range kFreeSlotsPer100Shelves{80, 0};  // On top of the three that the no-move rule asks for.
constexpr Range kGapPercent{60, 5};              // Of the rows behind the front.
constexpr Range kKindsPer100Sets{45, 100};
constexpr Range kSetSpread{120, 420};  // In hundredths of a row, as are the depths below.

constexpr int kRowDepth = 100;
constexpr int kDispenserRowDepth = 50;
constexpr int kSealedDepth = 100;

constexpr int kFewestInDispenser = 3;
constexpr int kMostInDispenser = 6;
constexpr int kFewestKinds = 9;
constexpr int kColourlessPercent = 25;
/// Each is used at most twice, since three alike would clear.
constexpr std::array kKeyIds{"key_gold", "key_silver", "key_bronze"};

/// A slot that is to hold something.
struct Place {
  int shelf;
  int row;
  int slot;
};

using Set = std::array<Place, kSetSize>;

class Dealer {
 public:
  Dealer(const Recipe& recipe, int tightness, Dice& dice)
      : recipe(recipe), tightness(tightness), dice(dice), stage(LayOut(recipe.number, recipe.shape, dice)) {}

  Stage Deal() {
    AddBlockers(stage, recipe.ideas, dice);
    int keys = 0;
    for (const ShelfPlan& shelf : stage.shelves) keys += shelf.lock;
    const std::vector<int> shelves = StockDispensers();
    AddFrontRows(shelves, recipe.goods + keys);
    AddBackRows(shelves, recipe.goods + keys);
    PlaceKeys(keys);
    PlaceGoods(GroupIntoSets());
    return stage;
  }

 private:
  int Setting(Range range) const { return range.loose + (range.tight - range.loose) * tightness / kTightest; }
  int PlaceCount() const { return static_cast<int>(places.size()); }
  Entry& At(Place place) { return stage.shelves[place.shelf].rows[place.row][place.slot]; }
  bool IsSealed(Place place) const { return stage.shelves[place.shelf].lock + stage.shelves[place.shelf].web > 0; }

  void AddRow(int index, int filled) {
    ShelfPlan& shelf = stage.shelves[index];
    std::vector<int> slots;
    for (int slot = 0; slot < shelf.Slots(); ++slot) slots.push_back(slot);
    dice.Shuffle(slots);
    for (int i = 0; i < filled; ++i) places.push_back({index, static_cast<int>(shelf.rows.size()), slots[i]});
    shelf.rows.emplace_back(shelf.Slots());
  }

  /// Answers the other shelves, in random order.
  std::vector<int> StockDispensers() {
    std::vector<int> others;
    for (int i = 0; i < std::ssize(stage.shelves); ++i) {
      if (!stage.shelves[i].IsDispenser()) {
        others.push_back(i);
        continue;
      }
      for (int left = dice.Between(kFewestInDispenser, kMostInDispenser); left > 0; --left) AddRow(i, 1);
    }
    dice.Shuffle(others);
    return others;
  }

  /// Blocked shelves start full: the no-move rule would count their gaps as room, and leave a stuck player waiting.
  void AddFrontRows(const std::vector<int>& shelves, int total) {
    std::vector<int> gaps;
    for (int i : shelves) {
      if (!stage.shelves[i].IsBlocked()) gaps.insert(gaps.end(), kRowSlots - 1, i);
    }
    dice.Shuffle(gaps);
    const int count = static_cast<int>(shelves.size());
    const int wanted = kSetSize + count * Setting(kFreeSlotsPer100Shelves) / 100;
    const int unfillable = count * kRowSlots - (total - PlaceCount());
    gaps.resize(std::min<size_t>(gaps.size(), std::max(wanted, unfillable)));
    for (int i : shelves) AddRow(i, kRowSlots - static_cast<int>(std::ranges::count(gaps, i)));
  }

  void AddBackRows(const std::vector<int>& shelves, int total) {
    for (size_t turn = 0; PlaceCount() < total; ++turn) {
      const int filled = kRowSlots - dice.Chance(Setting(kGapPercent));
      AddRow(shelves[turn % shelves.size()], std::min(filled, total - PlaceCount()));
    }
  }

  /// Keys are in view from the start, and never behind a lock or a web.
  void PlaceKeys(int count) {
    dice.Shuffle(places);
    for (int i = 0; i < count; ++i) {
      const auto place = std::ranges::find_if(places, [&](Place p) { return p.row < kVisibleRows && !IsSealed(p); });
      At(*place).id = kKeyIds.at(i / 2);
      places.erase(place);
    }
  }

  /// Places that come into reach at about the same time form a set.
  std::vector<Set> GroupIntoSets() {
    std::vector<std::pair<int, Place>> byDepth;
    for (Place place : places) {
      const int rowDepth = stage.shelves[place.shelf].IsDispenser() ? kDispenserRowDepth : kRowDepth;
      byDepth.emplace_back(place.row * rowDepth + IsSealed(place) * kSealedDepth + dice.Below(Setting(kSetSpread)),
                           place);
    }
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Place>::first);
    std::vector<Set> sets(byDepth.size() / kSetSize);
    for (size_t i = 0; i < sets.size() * kSetSize; ++i) sets[i / kSetSize][i % kSetSize] = byDepth[i].second;
    return sets;
  }

  /// The nearest sets keep their ids to themselves, for the magnet and the clone; the others take turns at the rest.
  void PlaceGoods(const std::vector<Set>& sets) {
    const int setCount = static_cast<int>(sets.size());
    const int kinds = std::clamp(setCount * Setting(kKindsPer100Sets) / 100, kFewestKinds, kMostKinds);
    const std::vector<std::string> ids = PickGoods(kinds, dice);
    for (int i = 0; i < setCount; ++i) {
      const int kind = i < kMagnetIds ? i : kMagnetIds + (i - kMagnetIds) % (kinds - kMagnetIds);
      for (Place place : sets[i])
        At(place) = {ids[kind], (recipe.ideas & kColourless) && dice.Chance(kColourlessPercent)};
    }
  }

  const Recipe& recipe;
  const int tightness;
  Dice& dice;
  Stage stage;
  std::vector<Place> places;
};

}  // namespace

Stage Deal(const Recipe& recipe, int tightness, Dice& dice) { return Dealer(recipe, tightness, dice).Deal(); }

}  // namespace shelfwise::stages
