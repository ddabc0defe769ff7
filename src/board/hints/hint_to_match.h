/// Finds one move that completes a set, for the tutorials to point at. It never hints on a timer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/hints/hint_base.h"

namespace shelfwise {

class HintHand;
class MatchableItemBase;

class HintToMatch : public HintBase {
 public:
  struct Hintable {
    /// Empty when nothing is cached.
    Ref<MatchableItemBase> ItemToPickup;
    Ref<Shelf> TargetShelf;
    int TargetSlotId = 0;
  };

  /// Wired by the scene; optional.
  Ref<HintHand> hintHand;

  void Setup(GameSortManager& manager) override;
  bool Hint() override { return cachedHint.ItemToPickup || CacheHint(); }
  /// Leaves the cache as it was when it finds nothing.
  bool CacheHint() override;
  void ResetCachedHint() override { cachedHint = {}; }
  const Hintable& GetCachedHint() const { return cachedHint; }
  /// Searches anew and starts the hand, or stops it when there is no such move.
  bool HintTutorial();
  HintHand* Hand() const { return hintHand.Get(); }

  /// The id of which a row with a free slot holds two. `freeSlot` is the last free one, or -1.
  static std::optional<std::string> CheckRowCanBeScoredInOneMove(const std::vector<Ref<MatchableItemBase>>& items,
                                                                 int& freeSlot);
  /// The first good of that id in the front row of another shelf, or null.
  MatchableItemBase* FindLastItemOfSet(std::string_view id, int shelfIndexToSkip) const;

 protected:
  void Update() override {}

 private:
  Hintable cachedHint;
};

}  // namespace shelfwise
