/*
 * A touch on the object starts a drag, `Update` looks that finger up by its id and moves the
 * object along, and letting go raises the signal. `fingerId` holds the state: while it is set,
 * other fingers are ignored.
 */
#include "widgets/placing/drag_object.h"

#include "engine/touch/screen_query.h"

namespace shelfwise {

void DragObject::OnEnable() { Input::OnFingerDown().Subscribe(this, &DragObject::OnFingerDown); }

void DragObject::Update() {
  if (!fingerId) return;
  const Finger* finger = Input::FindFinger(*fingerId);
  if (finger && Camera::Main()) Object().SetPosition(WorldPointUnder(*finger) + mOffset);
  if (finger && !finger->up) return;
  fingerId.reset();
  // A finger that is gone or was cancelled ends the drag without a drop.
  if (finger && !finger->cancelled) OnDropObject.Raise(true);
}

void DragObject::OnDisable() {
  Input::OnFingerDown().Unsubscribe(this);
  fingerId.reset();
}

void DragObject::OnFingerDown(const Finger& finger) {
  if (fingerId || ScreenQuery().Query<DragObject>(finger.position) != this) return;
  fingerId = finger.id;
  // The depth comes first, because `WorldPointUnder` needs it for the offset. The offset keeps the
  // object from jumping to the finger.
  mZCoord = Camera::Main()->WorldToScreenPoint(Object().Position()).z;
  mOffset = Object().Position() - WorldPointUnder(finger);
}

Vec3 DragObject::WorldPointUnder(const Finger& finger) const {
  return Camera::Main()->ScreenToWorldPoint({finger.position, mZCoord});
}

}  // namespace shelfwise
