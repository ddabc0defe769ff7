/*
 * Works through the selector that holds this object, so that both sides let go together.
 */
#include "engine/touch/selectable.h"

#include "engine/touch/select_by_finger.h"

namespace shelfwise {

bool Selectable::IsSelectedBy(const Finger& finger) const { return selector && selector->IsSelectingFinger(finger); }

void Selectable::Deselect() {
  if (selector) selector->DeselectAll();
}

}  // namespace shelfwise
