/*
 * Keeps the list of live canvases and fits root screen canvases to the screen. Being added,
 * enabled or moved in the hierarchy leads to `Settle`, which finds out anew whether the canvas is
 * a root and then fits it.
 */
#include "engine/interface/canvas.h"

#include <utility>

#include "engine/run_local.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

const RunLocal<std::vector<Ref<Canvas>>> liveCanvases;

}  // namespace

std::span<const Ref<Canvas>> Canvas::All() { return *liveCanvases; }

float Canvas::ScaleFactor() {
  // The floor of 1 keeps the scale above 0. A screen of 1080 by 2400 gives min(1, 1.25) = 1.
  const Vec2 scale = glm::max(Screen::Size(), Vec2(1)) / kReferenceSize;
  return std::min(scale.x, scale.y);
}

bool Canvas::IsInWorld() const {
  const Canvas* outer = root ? nullptr : Outer();
  return outer ? outer->IsInWorld() : space == Space::World;
}

void Canvas::FitToScreen() {
  if (!root || space == Space::World) return;
  const Vec2 screen = Screen::Size();
  // The layout pass may call this often; an unchanged size costs only the comparison.
  if (std::exchange(fittedScreen, screen) == screen) return;
  Transform().SetAnchor(Vec2(0.5F));
  Transform().SetSize(screen / ScaleFactor());
  Object().SetLocalScale(Vec3(ScaleFactor()));
  Object().SetPosition({screen / 2.0F, 0});
}

void Canvas::OnAdded() {
  InterfaceElement::OnAdded();
  Transform().elements.canvas = this;
  if (space == Space::World) Object().SetLocalScale(Vec3(kWorldScale));
  Settle();
}

void Canvas::OnEnable() {
  liveCanvases->emplace_back(this);
  Settle();
}

void Canvas::OnDisable() { std::erase(*liveCanvases, this); }

Canvas* Canvas::Outer() const { return Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr; }

void Canvas::Settle() {
  const bool wasRoot = std::exchange(root, Outer() == nullptr);
  if (wasRoot && !root) {
    // A canvas that has just become nested drops its root scale, which would otherwise multiply
    // with its parent's.
    Object().SetLocalScale(Vec3(1));
    Transform().Stretch();
  }
  // Forgets the last size, so that the call below fits even when the screen is unchanged.
  fittedScreen = Vec2(0);
  FitToScreen();
}

}  // namespace shelfwise
