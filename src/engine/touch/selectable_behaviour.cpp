/*
 * Subscribes to the selectable while enabled. `heard` remembers which one, so that `OnDisable`
 * leaves the same one even if the object has since moved to another parent.
 */
#include "engine/touch/selectable_behaviour.h"

namespace shelfwise {

void SelectableBehaviour::OnEnable() {
  heard = GetSelectable();
  if (!heard) return;
  heard->onSelected.Subscribe(this, &SelectableBehaviour::OnSelected);
  heard->onDeselected.Subscribe(this, &SelectableBehaviour::OnDeselected);
}

void SelectableBehaviour::OnDisable() {
  if (!heard) return;
  heard->onSelected.Unsubscribe(this);
  heard->onDeselected.Unsubscribe(this);
}

}  // namespace shelfwise
