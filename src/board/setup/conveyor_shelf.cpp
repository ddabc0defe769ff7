/*
 * Lines shelves up along the scroll axis and shifts them by a fixed step, moving one that leaves
 * an end of the loop to the other. The order is `Setup`, which settles the axis, then `AddShelf`
 * for the shelves, then `CloseLoop`, which sizes the loop by their number. In edit mode nothing
 * scrolls, and the axis is checked anew each frame instead.
 */
#include "board/setup/conveyor_shelf.h"

#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/play_clock.h"

namespace shelfwise {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ConveyorShelf::Setup(const ConveyorShelfData& data) {
  Data = data;
  UpdateScrollAxis();
}

void ConveyorShelf::AddShelf(Shelf& shelf) {
  shelf.MoveTo(GetPivot(static_cast<int>(_containedShelf.size())));
  _containedShelf.emplace_back(shelf);
}

void ConveyorShelf::CloseLoop() {
  const float spacing = StageSetup::GetGridSize()[Axis()];
  // Four shelves with a spacing of 2 give an extent of 4, a loop of 8. They were put at 0, 2, 4
  // and 6; around a center of 0 the last wraps to -2, and the gaps stay even.
  _loopBounds.extents[Axis()] = spacing * static_cast<float>(_containedShelf.size()) / 2;
  for (const Ref<Shelf>& shelf : _containedShelf) shelf->MoveTo(Wrap(shelf->Object().Position()));
  onLoopClosed.Raise();
}

Vec3 ConveyorShelf::GetPivot(int index) const {
  Vec3 pivot(Vec2(Object().Position()), 0);
  pivot[Axis()] = StageSetup::GetGridSize()[Axis()] * static_cast<float>(index);
  return pivot;
}

// Shifts by one loop length at most, so a position must not lie further out than that. One exactly
// on an edge stays.
Vec3 ConveyorShelf::Wrap(Vec3 position) const {
  const float center = _loopBounds.center[Axis()];
  const float extent = _loopBounds.extents[Axis()];
  float& along = position[Axis()];
  if (along > center + extent) along -= 2 * extent;
  if (along < center - extent) along += 2 * extent;
  return position;
}

void ConveyorShelf::MoveShelf(Shelf& shelf) const {
  shelf.MoveTo(Wrap(shelf.Object().Position() + GetSpeed() * PlayClock::FixedDelta()));
}

void ConveyorShelf::FixedUpdate() {
  if (_isEditMode) return;
  for (const Ref<Shelf>& shelf : _containedShelf) {
    if (shelf) MoveShelf(*shelf);
  }
}

void ConveyorShelf::Update() {
  if (_isEditMode) UpdateScrollAxis();
}

void ConveyorShelf::UpdateScrollAxis() {
  const bool vertical = Data.IsVerticalScroll();
  // `_setToVerticalScroll` starts empty and so equals neither value: the first call always sets
  // the axis.
  if (_setToVerticalScroll == vertical) return;
  ToggleScrollAxis(vertical);
  Log::Info("_setToVerticalScroll {0}", vertical ? "True" : "False");
}

void ConveyorShelf::ToggleScrollAxis(bool vertical) {
  _setToVerticalScroll = vertical;
  // Clears the coordinate along the scroll axis, where the loop has its own center; the belt's
  // place across it is kept.
  Vec3 position = Object().Position();
  (vertical ? position.y : position.x) = 0;
  Object().SetPosition(position);

  Show(_loopEndsVertical, vertical && !_isEditMode);
  Show(_loopEndsHorizontal, !vertical && !_isEditMode);
  Show(_snapHitboxVertical, vertical && _isEditMode);
  Show(_snapHitboxHorizontal, !vertical && _isEditMode);
}

void ConveyorShelf::SetDataPositionGrid() {
  Data._positionGrid = StageSetup::WorldPositionToGridPosition(Object().Position());
}

}  // namespace shelfwise
