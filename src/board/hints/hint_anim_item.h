/// Switches the pulse of hinted goods on and off.
#pragma once

#include <vector>

#include "board/hints/hint_set_front_row.h"
#include "board/hints/hint_to_match.h"

namespace shelfwise {

class HintAnimItem : public Component {
 public:
  /// Room for that many goods, so that hinting allocates nothing.
  void Reserve(std::size_t count) { currentTargetItems.reserve(count); }

  void Hint(const HintSetFrontRow::Hintable& hint);
  /// The good to take, and the row to take it to.
  void Hint(const HintToMatch::Hintable& hint);
  void ToggleHintAnim(bool on);
  void Stop();

 private:
  std::vector<Ref<MatchableItemBase>> currentTargetItems;
};

}  // namespace shelfwise
