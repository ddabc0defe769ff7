/*
 * Turns finger states into calls on handlers, for one finger at a time. `Begin` picks the handlers
 * for the press and for a possible drag, `Follow` lets a drag take over once the finger has moved
 * far enough, and `End` finishes with either the end of the drag or a click. Handlers are held as
 * `Ref` and tested before use, since any call may destroy them.
 */
#include "engine/interface/pointer_router.h"

#include <utility>

#include "engine/interface/canvas.h"
#include "engine/interface/graphic.h"
#include "engine/interface/text_field.h"

namespace shelfwise {
namespace {

constexpr float kDragThreshold = 24;  // Canvas units.

TouchTargets TargetsAt(Vec2 point) { return TouchTargets::Of(PickGraphic(CollectShownGraphics(), point)); }

}  // namespace

TouchTargets TouchTargets::Of(const ShownGraphic* hit) {
  TouchTargets targets;
  if (!hit || !hit->interactable) return targets;
  bool nearest = true;
  for (const SceneObject* object = &hit->graphic->Object(); object && !targets.dragged; object = object->Parent()) {
    auto* handler = object->Get<PointerHandler>();
    if (!handler || !handler->IsLive()) continue;
    // Only the nearest live handler can be pressed; if it is not interactable, nothing is, though
    // the search for a drag goes on upward. A button inside a scroll view gives the button as
    // `pressed` and the view as `dragged`.
    if (std::exchange(nearest, false) && handler->Interactable()) targets.pressed = handler;
    if (handler->TakesDrags() && handler->Interactable()) targets.dragged = handler;
  }
  return targets;
}

void PointerRouter::Route() {
  for (Finger& finger : Input::Fingers()) {
    Guarded([&] {
      if (finger.down) return Begin(finger);
      if (finger.id != followedFinger) return;
      if (finger.up) followedFinger.reset();  // First, so that a handler that throws cannot leave the finger held.
      Follow(finger);
      if (finger.up) End(finger);
    });
  }
  if (Input::Wheel() == 0) return;
  if (PointerHandler* handler = TargetsAt(Input::WheelPosition()).dragged) {
    Guarded([&] { handler->OnWheel(Input::Wheel()); });
  }
}

void PointerRouter::Begin(Finger& finger) {
  const ShownGraphic* hit = PickGraphic(CollectShownGraphics(), finger.position);
  // Set for each finger that goes down, also while another one is being followed.
  finger.startedOverInterface = hit != nullptr;
  if (followedFinger) return;

  const TouchTargets targets = TouchTargets::Of(hit);
  pressed = targets.pressed;
  dragged = targets.dragged;
  dragging = false;
  if (pressed || dragged) followedFinger = finger.id;
  // A press anywhere else, even beside the interface, ends the editing, and does so before the new
  // handler hears of its press.
  if (TextField* field = TextField::Focused(); field && field != targets.pressed) field->EndEdit();
  if (pressed) pressed->OnPointerDown(finger);
}

void PointerRouter::Follow(const Finger& finger) {
  if (!dragged || !dragged->IsLive() || finger.cancelled) return;
  if (!dragging) {
    if (glm::distance(finger.position, finger.startPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
    dragging = true;
    // The pressed handler loses its press and will get no click. A handler that takes its own drag
    // keeps the press until the finger is lifted.
    if (pressed != dragged) EndPress(finger);
  }
  // Tested again, because `OnPointerUp` may have destroyed it.
  if (dragged) dragged->OnDrag(finger);
}

void PointerRouter::End(const Finger& finger) {
  // Kept for the click, as `EndPress` empties `pressed`.
  const Ref<PointerHandler> released = pressed;
  EndPress(finger);
  if (dragging) {
    if (dragged) dragged->OnEndDrag(finger);
  } else if (released && !finger.cancelled && released == TargetsAt(finger.position).pressed) {
    released->OnPointerClick(finger);
  }
}

void PointerRouter::EndPress(const Finger& finger) {
  // Emptied before the call, so a press is ended once even if the handler throws.
  if (const Ref<PointerHandler> handler = std::exchange(pressed, nullptr)) handler->OnPointerUp(finger);
}

}  // namespace shelfwise
