/*
 * Turns the finger's movement on the screen into a movement of the object, either in its parent's
 * rectangle or in the world. Each frame adds the new movement to what is still owed, and then pays
 * out a share of it that depends on damping.
 */
#include "board/input/item_drag_translate.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/interface/rect_transform.h"

namespace shelfwise {

namespace {

constexpr float kLeastSquaredDelta = 1e-10F;

}  // namespace

void ItemDragTranslate::Awake() {
  if (!Use.requiredSelectable) Use.requiredSelectable = Object().Get<Selectable>();
}

void ItemDragTranslate::Update() {
  const bool touched = Use.FingerCount() > 0;
  // A lifted finger does not end the work while some movement is still owed.
  if (!touched && remainingTranslation == Vec3(0)) return;

  const Vec3 old = Object().LocalPosition();
  const Vec2 delta = Use.ScreenDelta();
  if (glm::dot(delta, delta) >= kLeastSquaredDelta) Translate(delta * sensitivity);
  // Translate moves the object the whole way only to measure the step; its position is set again
  // below, from the old one.
  remainingTranslation += Object().LocalPosition() - old;

  // The exponential makes the lag independent of the frame rate.
  const float caughtUp = damping < 0 ? 1 : std::clamp(1 - std::exp(-damping * Clock::Delta()), 0.0F, 1.0F);
  Vec3 kept = remainingTranslation * (1 - caughtUp);
  // With 10 units owed and a share of 0.25, the object moves 2.5 and 7.5 stay owed.
  Object().SetLocalPosition(old + remainingTranslation - kept);
  // Inertia of 0.4 raises those 7.5 to 8.5, so the drift lasts longer.
  if (!touched && inertia > 0 && damping > 0) kept = glm::mix(kept, remainingTranslation, std::min(inertia, 1.0F));
  remainingTranslation = kept;
}

void ItemDragTranslate::Translate(Vec2 screenDelta) {
  const RectTransform* parent = Object().Get<RectTransform>() ? Object().Parent()->Get<RectTransform>() : nullptr;
  if (parent) {
    TranslateInInterface(*parent, screenDelta);
  } else {
    TranslateInWorld(screenDelta);
  }
}

void ItemDragTranslate::TranslateInInterface(const RectTransform& parent, Vec2 screenDelta) {
  const Vec2 from = Object().Get<RectTransform>()->ScreenRect().Center();
  // The difference of two converted points is the step in the parent's own units.
  const Vec2 step = parent.ScreenToLocal(from + screenDelta) - parent.ScreenToLocal(from);
  Object().SetLocalPosition(Object().LocalPosition() + Vec3(step, 0));
}

void ItemDragTranslate::TranslateInWorld(Vec2 screenDelta) {
  const Camera* camera = _camera ? _camera.Get() : Object().Get<Camera>();
  if (!camera) camera = Camera::Main();
  if (!camera) {
    return Log::Error("Failed to find camera. Either tag your camera as MainCamera, or set one in this component. ({})",
                      Object().Name());
  }
  const Vec3 onScreen = camera->WorldToScreenPoint(Object().Position());
  // Only x and y change on the screen; the depth is kept, so the object does not move towards the
  // camera or away from it.
  Object().SetPosition(camera->ScreenToWorldPoint(onScreen + Vec3(screenDelta, 0)));
}

}  // namespace shelfwise
