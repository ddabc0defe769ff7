/*
 * Creates canvases and rectangles and sets where they stand. Place is the centre of it: under a
 * layout group it only states the piece's size and role and leaves the position to the group, and
 * elsewhere it works out anchors, pivot and position itself. Float, Pin and Stretch opt a piece
 * out of its group by marking it ignored, and a later Place respects that mark.
 */
#include "widgets/kit/placement.h"

#include "toolkit/utils/canvas_safe_area_resizer.h"

namespace shelfwise::ui {
namespace {

using Flow = LayoutGroup::Flow;

const LayoutGroup* ParentLayout(Node piece) { return piece->Parent() ? piece->Parent()->Get<LayoutGroup>() : nullptr; }

/// In a row, column or grid, `kFill` is the group's to honour.
void SizeInLayout(RectTransform& rect, Vec2 size, Flow flow) {
  // Lengths are indexed 0 for width and 1 for height; a grid counts as a column here. In a column,
  // {kFill, 200} fills the width and takes no share of the spare height.
  const int along = flow == Flow::Row ? 0 : 1;
  rect.SetRole({.fills = size[1 - along] == kFill, .flex = size[along] == kFill ? 1.0F : 0.0F});
  rect.SetAnchor(kCenter);
  rect.SetPivot(kCenter);
  // A length to fill starts out ample, so that a text is not first wrapped letter by letter.
  rect.SetSizeDelta(glm::mix(size, Vec2(Canvas::kReferenceSize.x), glm::equal(size, Vec2(kFill))));
}

RectTransform& Stack(Node parent, Flow flow, const StackOptions& options) {
  SceneObject& object = parent->AddChild(options.name);
  RectTransform& rect = Place(object, options.size, options.at);
  object.Add<LayoutGroup>(LayoutGroup::Settings{flow, options.spacing, options.padding, options.align,
                                                options.size.x == 0, options.size.y == 0, options.columns});
  return rect;
}

}  // namespace

Canvas& ScreenCanvas(Node parent, int sortOrder) {
  auto& canvas = parent->AddChild("Canvas").Add<Canvas>();
  canvas.SetSortOrder(sortOrder);
  return canvas;
}

RectTransform& SafeArea(Canvas& canvas) {
  auto& resizer = canvas.Object().GetOrAdd<CanvasSafeAreaResizer>();
  // The resizer remembers the box, so later calls return the same one instead of adding another.
  if (!resizer.safeAreaTransform) {
    resizer.safeAreaTransform = Box(canvas, {.name = "SafeArea"});
    if (resizer.IsLive()) resizer.ApplySafeArea();
  }
  return *resizer.safeAreaTransform;
}

Canvas& WorldCanvas(Node parent, Vec3 localPosition, Vec2 size) {
  auto& canvas = parent->AddChild("Canvas").Add<Canvas>(Canvas::Space::World);
  canvas.Transform().SetSize(size);
  canvas.Object().SetLocalPosition(localPosition);
  return canvas;
}

RectTransform& Box(Node parent, const BoxOptions& options) {
  return Place(parent->AddChild(options.name), options.size, options.at);
}

RectTransform& Row(Node parent, const StackOptions& options) { return Stack(parent, Flow::Row, options); }
RectTransform& Column(Node parent, const StackOptions& options) { return Stack(parent, Flow::Column, options); }
RectTransform& Grid(Node parent, const StackOptions& options) { return Stack(parent, Flow::Grid, options); }

RectTransform& Spacer(Node parent, float length) {
  RectTransform& spacer = Box(parent, {.name = "Spacer", .size = Vec2(0)});
  const LayoutGroup* layout = ParentLayout(spacer);
  // The direction is known only once the spacer has its parent, so the length is set after the box
  // is made.
  spacer.SetSize(layout && layout->GetSettings().flow == Flow::Row ? Vec2(length, 0) : Vec2(0, length));
  return length == 0 ? Flex(spacer) : spacer;
}

RectTransform& Place(Node piece, Vec2 size, Spot at) {
  auto& rect = piece->GetOrAdd<RectTransform>();
  // The spot is not used in this branch, since the group decides the position.
  if (const LayoutGroup* layout = ParentLayout(piece); layout && !rect.Role().ignored) {
    SizeInLayout(rect, size, layout->GetSettings().flow);
    return rect;
  }

  // Each axis is handled on its own: one that fills gets anchors 0 to 1 and no extra size, one of
  // 0 takes its pivot from the anchor, and any other is pivoted at its centre.
  const auto fills = glm::equal(size, Vec2(kFill));
  const Vec2 pivot = glm::mix(kCenter, at.anchor, glm::equal(size, Vec2(0)));
  const Vec2 sizeDelta = glm::mix(size, Vec2(0), fills);
  rect.SetAnchors(glm::mix(at.anchor, Vec2(0), fills), glm::mix(at.anchor, Vec2(1), fills));
  rect.SetPivot(pivot);
  rect.SetSizeDelta(sizeDelta);
  // Shifts from the anchor corner to the pivot. For 200 by 100 at {kTopLeft, {30, -30}} the centre
  // lands at {130, -80}, which leaves the corner at {30, -30}.
  rect.SetAnchoredPosition(at.offset + (pivot - at.anchor) * sizeDelta);
  return rect;
}

RectTransform& Pin(Node piece, Spot at) {
  RectTransform& rect = Float(piece, at);
  rect.SetPivot(at.anchor);
  return rect;
}

RectTransform& Stretch(Node piece, Insets insets) {
  auto& rect = piece->GetOrAdd<RectTransform>();
  if (ParentLayout(piece)) rect.SetRole({.ignored = true});
  rect.Stretch(insets);
  return rect;
}

RectTransform& Float(Node piece, Spot at) {
  auto& rect = piece->GetOrAdd<RectTransform>();
  // Read before the role and anchors change, because a stretched piece has its size from its
  // anchors and would lose it.
  const Vec2 size = rect.Size();
  if (ParentLayout(piece)) rect.SetRole({.ignored = true});
  rect.SetAnchor(at.anchor);
  rect.SetPivot(kCenter);
  rect.SetSize(size);
  rect.SetAnchoredPosition(at.offset);
  return rect;
}

RectTransform& Flex(Node piece, float share) {
  auto& rect = piece->GetOrAdd<RectTransform>();
  // The new role replaces the old one, so the fill across that Place may have set is carried over.
  rect.SetRole({.fills = rect.Role().fills, .flex = share});
  return rect;
}

}  // namespace shelfwise::ui
