#include "board/input/drop_handler.h"

#include "board/input/drop_matchable_receiver_slot.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/touch/box_collider.h"
#include "engine/touch/select_by_finger.h"

namespace shelfwise {

void DropHandler::Initialize() {
  Input::OnFingerUp().Unsubscribe(this);
  Input::OnFingerUp().Subscribe(this, &DropHandler::OnFingerUp);
}

void DropHandler::OnFingerUp(const Finger& finger) {
  if (selectByFinger->IsSelectingFinger(finger)) SelectScreenPosition(finger, finger.position);
}

void DropHandler::SelectScreenPosition(const Finger& finger, Vec2 screenPoint) {
  const bool released = !finger.cancelled && Rect{Vec2(0), Screen::Size()}.Contains(screenPoint);
  // The nearest area may be no slot at all, but the housing that hides the end of a belt.
  const BoxCollider* area = released ? ScreenQuery.Query<BoxCollider>(screenPoint) : nullptr;
  Drop(area ? area->Object().Get<DropMatchableReceiverSlot>() : nullptr);
}

}  // namespace shelfwise
