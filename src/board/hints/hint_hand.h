/// The pointing hand that shows a drag, again and again.
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace shelfwise {

class RectTransform;

/// Its own object is what is shown and hidden.
class HintHand : public Component {
 public:
  enum class AnimPhase { Idle, Touch };

  /// What moves: its pivot is the fingertip, and its parent has a rectangle too.
  Ref<RectTransform> handTransform;
  Ref<SceneObject> idleHandImage;
  Ref<SceneObject> touchHandImage;
  /// World units a second.
  float handMoveSpeed = 2;
  bool _repeatContinously = true;

  void Initialize();
  /// Both are points of the world.
  void Setup(Vec3 begin, Vec3 end);
  void Stop();
  void SetPhase(AnimPhase phase);

 protected:
  void Awake() override { Initialize(); }

 private:
  Task<> Animate();
  void Halt();
  Vec3 ToHandPosition(Vec3 worldPoint) const;

  Vec3 _begin{0};
  Vec3 _end{0};
  Ref<RectTransform> _parentRectTransf;
  Tween _moveTween;
  TaskHandle _coAnim;
};

}  // namespace shelfwise
