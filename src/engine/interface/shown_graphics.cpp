/*
 * Walks the tree under each root canvas and passes the state down by value, so each object adds to
 * what its ancestors gave without touching its siblings. The list is then ordered from back to
 * front, and picking walks it backwards until a graphic stops the touch. All calls share one
 * vector, which each collection clears and refills.
 */
#include "engine/interface/shown_graphics.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/interface/control.h"
#include "engine/interface/cut_out.h"
#include "engine/interface/graphic.h"
#include "engine/interface/mask.h"
#include "engine/interface/opacity_group.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<std::vector<ShownGraphic>> collected;  // Kept only for its memory.

template <class T>
T* IfLive(const Ref<T>& element) {
  return element && element->IsLive() ? element.Get() : nullptr;
}

void Inherit(const RectTransform& rect, ShownGraphic& state) {
  const RectTransform::Elements& elements = rect.elements;
  // A nested canvas of order 0 keeps the order it inherited; any other order replaces it for the
  // whole subtree.
  if (elements.canvas && elements.canvas->SortOrder() != 0) state.sortOrder = elements.canvas->SortOrder();
  if (const Control* control = IfLive(elements.control)) state.shade = state.shade * control->Shade();
  if (const OpacityGroup* group = IfLive(elements.group)) {
    state.shade.a *= group->Alpha();
    state.interactable &= group->interactable;
    state.takesTouches &= group->blocksTouches;
  }
  if (IfLive(elements.mask) && !state.inWorld) {
    // Nested masks can only narrow the clip, since each one is intersected with those above it.
    state.clip = state.clip ? state.clip->Intersection(rect.ScreenRect()) : rect.ScreenRect();
  }
}

void Collect(const SceneObject& object, ShownGraphic state, std::vector<ShownGraphic>& out) {
  if (const auto* rect = object.Get<RectTransform>()) {
    // A canvas that is not live hides its whole subtree, while other elements that are not live
    // merely add nothing.
    if (rect->elements.canvas && !rect->elements.canvas->IsLive()) return;
    Inherit(*rect, state);
    state.graphic = IfLive(rect->elements.graphic);
    state.treeOrder = static_cast<int>(out.size());
    if (state.graphic) out.push_back(state);
  }
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Collect(*child, state, out);
  }
}

bool IsInside(const Hole& hole, Vec2 point) {
  // Measures from a core that is smaller than the hole by the radius on each side. For a 100 by 60
  // hole with radius 10, a point (45, 25) from the centre gives (5, 5), about 7 long and inside;
  // (49, 29) gives (9, 9), about 13 long and cut off by the round corner.
  const Vec2 pastCore = glm::abs(point - hole.rect.Center()) - hole.rect.Size() / 2.0F + hole.radius;
  return !hole.rect.IsEmpty() && glm::length(glm::max(pastCore, 0.0F)) <= hole.radius;
}

bool StopsTouch(const ShownGraphic& shown, Vec2 point) {
  const Graphic& graphic = *shown.graphic;
  if (!graphic.blocksTouches || !shown.takesTouches || (shown.clip && !shown.clip->Contains(point))) return false;
  const Rect& bounds = graphic.Transform().LocalRect();
  const Rect area = Rect::Around(bounds.Center(), glm::max(bounds.Size(), graphic.minimumTouchSize));
  if (!area.Contains(graphic.Transform().ScreenToLocal(point))) return false;
  return std::ranges::none_of(CutOut::All(), [&](const Ref<CutOut>& cutOut) {
    return cutOut->letsTouchesThrough && shown.IsPiercedBy(*cutOut) && IsInside(cutOut->OnScreen(), point);
  });
}

}  // namespace

bool ShownGraphic::IsPiercedBy(const CutOut& cutOut) const {
  return graphic->acceptsCutOuts && cutOut.Object().IsChildOf(rootCanvas->Object());
}

std::span<const ShownGraphic> CollectShownGraphics() {
  std::vector<ShownGraphic>& graphics = *collected;
  graphics.clear();
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (!canvas->IsRoot() || (canvas->IsInWorld() && !Camera::Main())) continue;
    Collect(canvas->Object(), {.rootCanvas = canvas.Get(), .inWorld = canvas->IsInWorld()}, graphics);
  }
  const auto depth = [](const ShownGraphic& shown) {
    // False sorts before true, so world canvases come first. The tree order is the index in the
    // list, so no two keys are equal and an unstable sort still gives one definite order.
    return std::tuple(!shown.inWorld, shown.sortOrder, shown.treeOrder);
  };
  if (!std::ranges::is_sorted(graphics, {}, depth)) std::ranges::sort(graphics, {}, depth);
  return graphics;
}

const ShownGraphic* PickGraphic(std::span<const ShownGraphic> graphics, Vec2 screenPoint) {
  for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
    if (StopsTouch(*shown, screenPoint)) return &*shown;
  }
  return nullptr;
}

}  // namespace shelfwise
