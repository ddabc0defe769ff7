/*
 * Holds the recipes that turn an empty object into a shelf, a dispenser, a good, a door or a
 * conveyor. Each adds the components, wires them to one another and leaves the looks to a `Dress`
 * function. Shelves carry the templates of the goods and doors that they create, so one recipe
 * leads to the next. Positions come from `board_geometry`, which keeps the touch areas, the slots
 * and the models lined up.
 */
#include "board/board_templates.h"

#include "board/blockers/movable_shelf_door.h"
#include "board/board_geometry.h"
#include "board/input/drop_matchable_receiver_slot.h"
#include "board/input/item_drag_translate.h"
#include "board/input/movable_item.h"
#include "board/items/item_select_color.h"
#include "board/items/matchable_item_movable.h"
#include "board/items/matchable_renderer.h"
#include "board/look/belt_look.h"
#include "board/look/door_look.h"
#include "board/look/goods_look.h"
#include "board/look/shelf_look.h"
#include "board/setup/conveyor_shelf.h"
#include "board/shelves/shelf_single.h"
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "engine/graphics/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/touch/box_collider.h"

namespace shelfwise {

namespace {

using namespace board_geometry;

/// Seen from above, a good that comes forward sinks on the screen; this is enough for it to rise.
constexpr float kPickUpLift = 0.42F;

/// As high as a cell, and flat. All touch areas lie in the plane of the front rows, so that they tile the screen and
/// the point at which a thing is taken is over its own drop slot.
BoxCollider& AddTouchArea(SceneObject& object, int layer, float left, float right, float z) {
  // Thin, but not zero, so the box keeps a volume.
  constexpr float kThickness = 0.002F;
  object.SetLayer(layer);
  // The edges become a size and a centre: -0.25 to 0.25 gives a width of 0.5 around x = 0. The
  // height is centred at -0.1 + 0.55 = 0.45.
  return object.Add<BoxCollider>(Vec3(right - left, kCellHeight, kThickness),
                                 Vec3((left + right) / 2, kCellCenterY, z));
}

/// The outer slots reach to the edges of the shelf.
void AddDropSlots(Shelf& shelf, int count) {
  // Half of the shelf's full width: 0.425 for a dispenser, 0.85 for a cell.
  const float edge = (count == GameConst::ROW_CAPACITY_SINGLE_SHELF ? kDispenserWidth : kCellWidth) / 2;
  // Three slots start at -0.75 and would end at 0.75. Stretching the outer two to the edges gives
  // -0.85 to -0.25, -0.25 to 0.25 and 0.25 to 0.85, with no gap for a drop to fall through. A lone
  // slot is both first and last, so it takes the whole width.
  const float firstLeft = -kSlotSpacing * static_cast<float>(count) / 2;
  for (int slot = 0; slot < count; ++slot) {
    const float left = firstLeft + kSlotSpacing * static_cast<float>(slot);
    SceneObject& object = shelf.Object().AddChild("DropSlot");
    auto& receiver = object.Add<DropMatchableReceiverSlot>();
    receiver.Hitbox = AddTouchArea(object, kDropLayer, slot == 0 ? -edge : left,
                                   slot == count - 1 ? edge : left + kSlotSpacing, kFrontRowZ);
    // Off until a drag begins; the controller switches the slots through their shelf.
    receiver.Hitbox->SetEnabled(false);
    // Added from left to right, so the index in this list is the column.
    shelf.receiveDropHitboxes.emplace_back(receiver);
  }
}

/// Each row's height and depth.
void AddInterior(Shelf& shelf, int count, std::initializer_list<Vec2> rows) {
  shelf.matchItemTemplate = AssetLoadWrapper::LoadMatchable();
  shelf._movableDoorTemplate = Template("Door", BuildDoor);
  shelf.columnDistance = {kSlotSpacing, 0, 0};
  // The centre of the first slot, not its left edge: three columns stand at -0.5, 0 and 0.5, one
  // `columnDistance` apart.
  const float firstX = -kSlotSpacing * static_cast<float>(count - 1) / 2;
  for (const Vec2& row : rows) {
    // In `rows`, x is the height and y the depth, so they land in the pivot's y and z.
    shelf.rowPivots.emplace_back(shelf.Object().AddChild("Row"))->SetLocalPosition({firstX, row.x, row.y});
  }
  AddDropSlots(shelf, count);
}

}  // namespace

// Doors and conveyors are not registered here: `AddInterior` and `EquipStageSetup` pass their
// build functions along with the name.
void RegisterBoardTemplates() {
  Template::Register(AssetLoadWrapper::SHELF_TEMPLATE_BASE, BuildShelf);
  Template::Register(AssetLoadWrapper::SHELF_SINGLE_TEMPLATE, BuildShelfSingle);
  Template::Register(AssetLoadWrapper::MATCHABLE_TEMPLATE_BASE, BuildMatchItem);
}

void EquipShelf(Shelf& shelf) {
  // The front row is on the floor, and the second is 0.12 higher and 0.47 further back. The order
  // matters, as the first pivot is the front row.
  AddInterior(shelf, GameConst::ROW_CAPACITY, {{0, kFrontRowZ}, {kSecondRowRise, kSecondRowZ}});
  DressShelf(shelf);
}

void BuildShelf(SceneObject& object) { EquipShelf(object.Add<Shelf>()); }

void BuildShelfSingle(SceneObject& object) {
  auto& shelf = object.Add<ShelfSingle>();
  // A dispenser has a front row only.
  AddInterior(shelf, GameConst::ROW_CAPACITY_SINGLE_SHELF, {{0, kFrontRowZ}});
  DressDispenser(shelf);
}

// Works on the base class, so that a template with another kind of good can share it. The
// component must already be on the object.
void EquipMatchItem(MatchableItemBase& item) {
  SceneObject& object = item.Object();
  // Depth 0 is relative to the good itself; the row pivot that it stands at supplies the rest.
  item.hitbox = AddTouchArea(object, kGoodsLayer, -kSlotSpacing / 2, kSlotSpacing / 2, 0);
  item.modelParent = object.AddChild("ModelParent");
  item.modelPosChangeOnPickUp.y = kPickUpLift;
  item.selectable = object.Add<Selectable>();
  // Subscribed with the item as the listener, so the base class hears the finger whatever the
  // concrete type is.
  item.selectable->onSelected.Subscribe(&item, &MatchableItemBase::OnFingerSelect);
  item.selectable->onDeselected.Subscribe(&item, &MatchableItemBase::OnFingerRelease);
}

void BuildMatchItem(SceneObject& object) {
  auto& item = object.Add<MatchableItemMovable>();
  EquipMatchItem(item);
  // The drag and the item share one `Selectable`, so both follow the same finger.
  object.Add<MovableItem>().selectable = item.selectable;
  object.Add<ItemDragTranslate>();
  item.debugRendererColor = object.Add<ItemSelectColor>();
  // Present but disabled, since the colour is an aid for debugging.
  item.debugRendererColor->SetEnabled(false);
}

MatchableRenderer& BuildGoodsModel(SceneObject& parent, const Mesh& mesh) {
  auto& model = parent.AddChild("Model").Add<MatchableRenderer>();
  // Three nested objects keep changes apart: the model's place, its scale, and the mesh that the
  // clip player sits with.
  model.modelToScale = model.Object().AddChild("Scale");
  SceneObject& shape = model.modelToScale->AddChild("Mesh");
  model.meshRenderer = shape.Add<MeshRenderer>(&mesh);
  model.clipPlayer = shape.Add<ClipPlayer>();
  DressGoodsModel(model);
  return model;
}

void BuildDoor(SceneObject& object) {
  // Made for a full cell. `MovableShelfDoor::SetShelf` scales the object by 0.85 / 1.7 = 0.5 on a
  // dispenser.
  AddTouchArea(object, kDoorLayer, -kCellWidth / 2, kCellWidth / 2, kFrontRowZ);
  auto& movable = object.Add<MovableItem>();
  movable.modelParent = object.AddChild("Model");
  movable.selectable = object.Add<Selectable>();
  // Unlike a good, a door has no item component, so the `MovableItem` itself answers the finger.
  movable.selectable->onSelected.Subscribe(&movable, &MovableItem::OnFingerSelect);
  object.Add<ItemDragTranslate>();
  object.Add<MovableShelfDoor>()._movableItem = movable;
  DressDoor(*movable.modelParent);
}

void BuildConveyor(SceneObject& object) { DressConveyor(object.Add<ConveyorShelf>()); }

}  // namespace shelfwise
