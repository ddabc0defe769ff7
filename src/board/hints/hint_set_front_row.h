/// The idle hint: makes the goods of one kind pulse when three of them can be reached.
#pragma once

#include <vector>

#include "board/hints/hint_base.h"

namespace shelfwise {

class HintAnimItem;
class MatchableItemBase;

class HintSetFrontRow : public HintBase {
 public:
  struct Hintable {
    /// Empty when nothing is cached.
    std::vector<Ref<MatchableItemBase>> ItemsToPickup;
  };

  Ref<HintAnimItem> hintAnimItem;

  void Setup(GameSortManager& manager) override;
  bool Hint() override;
  bool CacheHint() override;
  void ResetCachedHint() override { cachedHint.ItemsToPickup.clear(); }
  void StopHintAnim() override;

 private:
  Hintable cachedHint;
};

}  // namespace shelfwise
