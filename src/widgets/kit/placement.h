/// Canvases, and the invisible rectangles that place things on them.
#pragma once

#include <string>

#include "engine/interface/canvas.h"
#include "engine/interface/layout_group.h"

namespace shelfwise::ui {

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// The strip at the bottom of the screen that a banner advertisement takes: keep controls above it.
inline constexpr float kBannerHeight = 110;
inline constexpr float kMinTouchSize = 120;
/// As a width or height: as much as the parent has (in a column, its width; in a row, its height).
inline constexpr float kFill = -1;

/// An object, or any component of it: whatever the kit returns can be the parent of the next piece.
class Node {
 public:
  Node(SceneObject& object) : object(object) {}
  Node(Component& component) : object(component.Object()) {}
  SceneObject& operator*() const { return object; }
  SceneObject* operator->() const { return &object; }

 private:
  SceneObject& object;
};

/// `{kTopLeft, {30, -30}}` puts a piece's top left corner 30 right of and 30 below its parent's. Rows, columns and
/// grids place their children themselves.
struct Spot {
  Vec2 anchor = kCenter;
  Vec2 offset{0};
};

struct BoxOptions {
  std::string name = "Box";
  Vec2 size{kFill};
  Spot at;
};

struct StackOptions {
  std::string name = "Stack";
  float spacing = 24;
  Insets padding;
  Vec2 align = kCenter;  ///< Where the children gather.
  int columns = 3;       ///< Of a grid.
  Vec2 size{0};          ///< A width or height of 0 follows the children.
  Spot at;
};

/// A new canvas over the whole screen: for backdrops, shields and overlays.
Canvas& ScreenCanvas(Node parent, int sortOrder = 0);
/// The part of a `ScreenCanvas` that no notch covers, made at the first call (so add the backdrop before).
RectTransform& SafeArea(Canvas& canvas);
/// A canvas of `size` units standing in the world, at `Canvas::kWorldScale` world units to one of its own.
Canvas& WorldCanvas(Node parent, Vec3 localPosition, Vec2 size = {200, 200});

/// An empty rectangle; by default it covers its parent.
RectTransform& Box(Node parent, const BoxOptions& options = {});
RectTransform& Row(Node parent, const StackOptions& options = {});
RectTransform& Column(Node parent, const StackOptions& options = {});
RectTransform& Grid(Node parent, const StackOptions& options = {});
/// A gap in a row or column; with no length it takes all the spare room.
RectTransform& Spacer(Node parent, float length = 0);

/// Sizes and places a piece. Its pivot is its centre, so that it scales and turns in place; along a length of 0, which
/// follows the content, it is the anchor.
RectTransform& Place(Node piece, Vec2 size, Spot at = {});
/// Like `Float`, but with the pivot at the anchor, so that a piece which follows its content grows away from there.
RectTransform& Pin(Node piece, Spot at);
/// Makes a piece cover its parent, less the insets.
RectTransform& Stretch(Node piece, Insets insets = {});
/// Takes a piece out of its parent's row or column and puts its centre at the spot: for badges and decorations.
RectTransform& Float(Node piece, Spot at);
/// Lets a piece take a share of the spare length of its row or column.
RectTransform& Flex(Node piece, float share = 1);

}  // namespace shelfwise::ui
