/// Takes one layer off the highest, leftmost web for every set that is cleared.
#pragma once

#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace shelfwise {

class Shelf;
class ShelfWebDisplay;
struct GameScoreEvent;

/// One for each board that is built; it stops listening when it is destroyed.
class ShelfWebManager : public Owner {
 public:
  struct TopLeftVector2Comparer {
    bool operator()(Vec2 a, Vec2 b) const { return a.y != b.y ? a.y > b.y : a.x < b.x; }
  };

  void Setup(const std::vector<Ref<Shelf>>& shelves);

 private:
  void OnScoreEvent(const GameScoreEvent& event);

  /// By grid position. A shuffle records where the shelves of a belt happen to be, so two may share one.
  std::multimap<Vec2, Ref<ShelfWebDisplay>, TopLeftVector2Comparer> _shelfWebDisplaysSorted;
};

}  // namespace shelfwise
