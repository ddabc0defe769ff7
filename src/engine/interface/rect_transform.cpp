/*
 * Keeps a rectangle's bounds and its object's position in step with the parent's rectangle. The
 * setters change an input and call `Refit`, which shifts the object with its anchors, works out
 * the bounds and, only if these differ, passes the change on to child rectangles, layouts and the
 * graphic. `FollowParent` notices a new parent by comparing it with the remembered one, and so has
 * to run before `origin` is relied on.
 */
#include "engine/interface/rect_transform.h"

#include <limits>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/interface/graphic.h"
#include "engine/interface/layout_group.h"

namespace shelfwise {
namespace {

/// Sizes this close count as equal, so that layouts which measure each other come to rest.
constexpr float kSizeTolerance = 0.01F;
constexpr float kFarAway = std::numeric_limits<float>::max();

/// Takes points of an object's own space to the screen.
class Projection {
 public:
  explicit Projection(const SceneObject& object) : object(object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (canvas && canvas->IsInWorld()) camera = Camera::Main();
  }

  Vec2 operator()(Vec2 local) const {
    const Vec3 world = object.ToWorld({local, 0});
    // Without a camera, world x and y are taken as screen pixels as they stand.
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
  }

 private:
  const SceneObject& object;
  const Camera* camera = nullptr;
};

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refit();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Refit();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - origin; }

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // First, so that `origin` belongs to the present parent.
  FollowParent();
  Object().SetLocalPosition({origin + value, Object().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Refit();
}

void RectTransform::SetSize(Vec2 value) {
  FollowParent();
  // The size formula of `Refit` solved for the delta: anchors from 0 to 1 on a parent 400 wide and
  // a wanted width of 300 give -100.
  const Vec2 wanted = value - (anchorMax - anchorMin) * ParentRect().Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(wanted[axis] - sizeDelta[axis]) > kSizeTolerance) sizeDelta[axis] = wanted[axis];
  }
  Refit();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // On a parent 200 wide, stretched with offsets of 10 and -20 and a centred pivot, the delta is
  // -30 and the position -5: the width is 170, and the edges lie at 10 and 180.
  SetAnchoredPosition(glm::mix(min, max, pivot));
}

void RectTransform::Stretch(Insets insets) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Rect RectTransform::ScreenRect() const {
  const Projection toScreen(Object());
  // Starts inside out, so that the first corner sets both ends. All four corners are needed,
  // because a rotated rectangle may have its extremes at any of them.
  Rect box{Vec2(kFarAway), Vec2(-kFarAway)};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 point = toScreen(glm::mix(bounds.min, bounds.max, corner));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  // Exact on the screen, and near enough for something small seen through a long lens.
  constexpr float kStep = 100;
  const Projection toScreen(Object());
  const Vec2 center = toScreen({0, 0});
  // Measures on screen where steps along the object's two axes lead, then inverts that. At a scale
  // of 2 a step of 100 units covers 200 pixels, so a point 50 pixels right of the pivot comes out
  // at 25 units.
  const glm::mat2 axes(toScreen({kStep, 0}) - center, toScreen({0, kStep}) - center);
  // An object scaled to nothing has a determinant of 0, which cannot be inverted.
  if (!std::isnormal(glm::determinant(axes))) return Vec2(kFarAway);
  return glm::inverse(axes) * (screenPoint - center) * kStep;
}

void RectTransform::SetRole(LayoutRole value) {
  role.ignored = false;  // So that the parent hears of it either way.
  DisturbParentLayout();
  role = value;
}

void RectTransform::OnEnable() {
  FollowParent();
  DisturbParentLayout();
}

void RectTransform::OnHierarchyChanged() {
  FollowParent();
  DisturbParentLayout();
}

void RectTransform::FollowParent() {
  RectTransform* actual = Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
  if (parent == actual) return;
  // `parent` is still the old one here, whose layout has to close the gap.
  DisturbParentLayout();
  // Moved between rectangles, it stays where the move put it. One that had none yet takes up its anchored position.
  const bool hadParent = static_cast<bool>(std::exchange(parent, actual));
  // With `origin` already at its new value, the shift in `Refit` is zero and the object stays put.
  // Otherwise `Refit` adds the whole way to the anchors.
  if (hadParent) origin = AnchorOrigin();
  Refit();
}

void RectTransform::Refit() {
  // This may call `Refit` in turn, but only once: by then the remembered parent is the actual one.
  FollowParent();
  const Vec2 newOrigin = AnchorOrigin();
  // Moves by the difference, which keeps the anchored position. If a centred parent grows from 200
  // to 300 wide, a child anchored at its right edge has its origin go from 100 to 150 and moves by
  // 50.
  Object().SetLocalPosition(Object().LocalPosition() + Vec3(newOrigin - origin, 0));
  origin = newOrigin;

  const Vec2 size = (anchorMax - anchorMin) * ParentRect().Size() + sizeDelta;
  // A pivot of (0, 1) and a size of 100 by 40 give x from 0 to 100 and y from -40 to 0.
  const Rect fitted{-pivot * size, (1.0F - pivot) * size};
  // Equal bounds end the spread of a change; without this test, layouts would go on marking each
  // other.
  if (std::exchange(bounds, fitted) != fitted) AnnounceResize();
}

void RectTransform::AnnounceResize() {
  for (const SceneObject* child : Object().Children()) {
    if (auto* rect = child->Get<RectTransform>()) rect->Refit();
  }
  if (elements.layout) elements.layout->MarkDirty();
  DisturbParentLayout();
  if (elements.graphic) elements.graphic->OnResized();
}

void RectTransform::DisturbParentLayout() {
  if (!role.ignored && parent && parent->elements.layout) parent->elements.layout->MarkDirty();
}

Rect RectTransform::ParentRect() const { return parent ? parent->bounds : Rect{}; }

Vec2 RectTransform::AnchorOrigin() const {
  const Rect outer = ParentRect();
  // The pivot also chooses the point between the two anchors: with anchors at 0 and 1 and a pivot
  // of 0.5 it is the middle of the parent.
  return outer.min + glm::mix(anchorMin, anchorMax, pivot) * outer.Size();
}

Tween tween::AnchoredMove(RectTransform& rect, Vec2 to, float duration) {
  return To(
      rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to,
      duration);
}

}  // namespace shelfwise
