/// Moves its object with the finger that selected it.
#pragma once

#include "engine/component.h"
#include "engine/touch/finger_filter.h"

namespace shelfwise {

class Camera;
class RectTransform;

class ItemDragTranslate : public Component {
 public:
  /// Its required selectable is the object's own, unless one is given.
  FingerFilter Use;
  /// None uses a camera on the same object, else the main one.
  Ref<Camera> _camera;
  float sensitivity = 1;
  /// How quickly it catches up with the finger; below 0 it never lags.
  float damping = -1;
  /// From 0 to 1: how far it drifts on after the finger lifts. It needs damping.
  float inertia = 0;

  void AddFinger(const Finger& finger) { Use.AddFinger(finger); }
  void RemoveFinger(const Finger& finger) { Use.RemoveFinger(finger); }
  void RemoveAllFingers() { Use.RemoveAllFingers(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Translate(Vec2 screenDelta);
  void TranslateInInterface(const RectTransform& parent, Vec2 screenDelta);
  void TranslateInWorld(Vec2 screenDelta);

  Vec3 remainingTranslation{0};
};

}  // namespace shelfwise
