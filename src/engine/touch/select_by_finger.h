/// Holds the one selectable that a finger has picked. Feed it from a `FingerDownInput`.
#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/touch/screen_query.h"
#include "engine/touch/selectable.h"

namespace shelfwise {

class SelectByFinger : public Component {
 public:
  ScreenQuery query;

  /// Selects what is under the finger. Does nothing while this is disabled, or while another finger that is still
  /// down holds the selection.
  void SelectUnder(const Finger& finger);
  /// Deselects the one before.
  void Select(Selectable& selectable, const Finger& finger);
  void DeselectAll();

  Selectable* Selected() const { return selected.Get(); }
  bool HasSelection() const { return static_cast<bool>(selected); }
  /// Whether the selection was made by this finger.
  bool IsSelectingFinger(const Finger& finger) const { return selected && finger.id == fingerId; }

 private:
  Ref<Selectable> selected;
  int fingerId = 0;
};

}  // namespace shelfwise
