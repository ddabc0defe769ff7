/// Keeps one child of a canvas inside the part of the screen that no notch or system bar covers.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class RectTransform;

/// Goes on the canvas's own object.
class CanvasSafeAreaResizer : public Component {
 public:
  /// The child whose anchors are fitted; may be empty.
  Ref<RectTransform> safeAreaTransform;

  static Signal<>& OnResolutionOrOrientationChanged();

  void ApplySafeArea();
  /// For builders: takes the object's first child as the one to fit.
  void Reset();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace shelfwise
