/// The root of a tree of interface objects, laid over the screen or standing in the world.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class Camera;

/// A screen canvas places and scales its own object so that the reference size fits the screen; the world position of
/// anything on it is its screen point in pixels. A canvas inside another starts out covering its parent and only
/// gives its objects a sort order of their own.
class Canvas : public InterfaceElement {
 public:
  enum class Space { Screen, World };

  static constexpr Vec2 kReferenceSize{1080, 1920};
  /// The scale that a world canvas starts with, at which its units look about as large as those of the screen.
  static constexpr float kWorldScale = 0.005F;

  explicit Canvas(Space space = Space::Screen) : space(space) {}

  /// Higher orders draw on top; among equals, the canvas enabled later. A nested canvas with 0 takes its parent's.
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value) { sortOrder = value; }

  /// Pixels to a unit of a screen canvas.
  static float ScaleFactor();
  bool IsRoot() const { return root; }
  /// Whether it is seen and touched through the main camera.
  bool IsInWorld() const;

  /// Changes nothing in the picture: the screen stack leaves the order of a canvas that has one alone.
  Ref<Camera> camera;

  /// Those that are live, in the order enabled.
  static std::span<const Ref<Canvas>> All();
  /// Follows the size of the screen. The layout pass calls it.
  void FitToScreen();

 protected:
  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override { Settle(); }

 private:
  Canvas* Outer() const;
  void Settle();

  Space space;
  int sortOrder = 0;
  bool root = true;
  Vec2 fittedScreen{0};
};

}  // namespace shelfwise
