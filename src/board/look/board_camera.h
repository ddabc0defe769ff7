/// Shows the whole board, as large as the screen allows between the counters and the powerup bar.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace shelfwise {

class Camera;
class HorizontalCameraFOV;
class StageSetup;

/// The camera looks straight along z from above the board and shifts its lens down to it, so that one sees into the
/// shelves while their fronts stay square. It fits the board by its distance; the stage's zoom comes on top of that.
class BoardCamera : public Component {
 public:
  /// Units of the interface that stay clear of shelves, at the top and the bottom of the safe area.
  static constexpr float kTopReserve = 330;
  static constexpr float kBottomReserve = 330;

  /// Adds a camera and the skin's backdrop below the set-up's object, and wires its `cameraFOV`.
  static BoardCamera& Build(StageSetup& setup);

  /// The part of the screen that the board may fill, in pixels from the bottom left.
  static Rect PlayArea();
  /// Where the board of the running stage stands, with the furniture around its cells, in pixels from the bottom left;
  /// none before a board is shown. What stands beside the board asks this rather than working it out again.
  static std::optional<Rect> BoardOnScreen();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnShelvesChanged();
  void Fit();
  void FitBackdrop() const;
  Rect SubjectOnScreen() const;

  Ref<StageSetup> setup;
  Ref<Camera> camera;
  Ref<HorizontalCameraFOV> lens;
  Ref<SceneObject> backdrop;

  /// What is shown of the plane of the shelves' fronts.
  Rect subject = Rect::Around(Vec2(0), Vec2(5));
  bool hasBoard = false;
  Tween reframing;
  Rect fittedArea{};
};

}  // namespace shelfwise
