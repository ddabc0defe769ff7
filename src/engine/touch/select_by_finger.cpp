/*
 * Keeps a selector and its selectable pointing at each other, and raises the selectable's signals
 * once both sides are up to date.
 */
#include "engine/touch/select_by_finger.h"

#include <utility>

namespace shelfwise {

void SelectByFinger::SelectUnder(const Finger& finger) {
  if (!IsLive() || (selected && Input::FindFinger(fingerId))) return;
  Selectable* found = query.Query<Selectable>(finger.position);
  if (found && found->IsLive()) Select(*found, finger);
}

void SelectByFinger::Select(Selectable& selectable, const Finger& finger) {
  DeselectAll();
  // Another selector may still hold it, and has to let go first.
  selectable.Deselect();
  selected = selectable;
  fingerId = finger.id;
  selectable.selector = this;
  // Raised last, so that a listener that calls `Deselect` finds a selection to undo.
  selectable.onSelected.Raise(*this);
}

void SelectByFinger::DeselectAll() {
  const Ref<Selectable> released = std::exchange(selected, nullptr);
  if (!released) return;
  released->selector = nullptr;
  released->onDeselected.Raise(*this);
}

}  // namespace shelfwise
