/*
 * Each update fits the marker to its target's screen rectangle, or scales it to zero while the
 * target is unset or inactive.
 */
#include "screens/tutorial/objects/control_marker.h"

namespace shelfwise {

void ControlMarker::Update() {
  const auto* control = target && target->ActiveInHierarchy() ? target->Get<RectTransform>() : nullptr;
  Object().SetLocalScale(Vec3(control ? 1 : 0));
  if (!control) return;
  const Rect pixels = control->ScreenRect();
  Object().SetPosition({pixels.Center(), 0});
  // The scale must already be back at 1, or this divides by zero; 200 pixels at world scale 2 with
  // margin 26 give 152.
  Transform().SetSize(pixels.Size() / Object().WorldScale().x + 2 * margin);
}

SceneObject* TutorialTarget::Of(const SceneObject* stepObject) {
  const auto* named = stepObject ? stepObject->Get<TutorialTarget>() : nullptr;
  return named ? named->target.Get() : nullptr;
}

}  // namespace shelfwise
