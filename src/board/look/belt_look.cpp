#include "board/look/belt_look.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/look/joinery.h"
#include "board/look/model_parts.h"
#include "board/look/shelf_look.h"
#include "board/setup/conveyor_shelf.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene_object.h"
#include "engine/touch/box_collider.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

constexpr Vec2 kCell{kCellWidth, kCellHeight};
/// The most of a belt that is left open: three shelves across, or five on top of each other.
constexpr Vec2 kLongestWindow{3 * kCellWidth + kPlankThickness, 5 * kCellHeight};
/// From one arrow of a tread to the next. It divides a cell, so a tread does not jump when a shelf wraps around.
constexpr Vec2 kTreadPitch{kCellWidth / 7, kCellHeight / 5};
constexpr float kTreadWidth = 0.13F;
constexpr float kTreadZ = kFrontFaceZ - 0.03F;
constexpr float kStripesWidth = 0.14F;
/// Draws the housings in by this much, since one sees a little way in from the side, and further from above.
constexpr Vec2 kHidingMargin{0.15F, 0.45F};

int AxisOf(const ConveyorShelf& conveyor) { return conveyor.Data.IsVerticalScroll() ? 1 : 0; }

Vec3 Along(int axis, float distance) {
  Vec3 offset{0};
  offset[axis] = distance;
  return offset;
}

/// A pane whose picture repeats along its length, turned by `degrees` from the right.
void AddStrip(SceneObject& parent, std::string_view picturePath, Vec2 size, float pitch, Vec3 at, float degrees) {
  MeshRenderer& strip = AddPane(parent, picturePath, size, at);
  strip.Object().SetLocalEuler({0, 0, degrees});
  Material material = strip.GetMaterial();
  material.tiling = {size.x / pitch, 1};
  strip.SetMaterial(material);
}

/// Runs the treads along with the shelves.
class BeltTreads : public Component {
 public:
  explicit BeltTreads(ConveyorShelf& conveyor) : conveyor(&conveyor) {}

 protected:
  void Update() override {
    if (conveyor->Shelves().empty() || !conveyor->Shelves().front()) return;
    const int axis = AxisOf(*conveyor);
    const float travelled = conveyor->Shelves().front()->Object().Position()[axis];
    Object().SetLocalPosition(Along(axis, std::fmod(travelled, kTreadPitch[axis])));
  }

 private:
  Ref<ConveyorShelf> conveyor;
};

/// A horizontal belt has one tread, under its shelves; a vertical one has one at each side.
void AddTreads(SceneObject& parent, ConveyorShelf& conveyor, float windowLength) {
  const int axis = AxisOf(conveyor);
  SceneObject& treads = parent.AddChild("Treads");
  treads.Add<BeltTreads>(conveyor);
  const Vec2 size{windowLength + 4 * kTreadPitch[axis], kTreadWidth};
  const Vec2 speed = conveyor.Data._scrollSpeed;
  const float degrees = axis == 0 ? (speed.x < 0 ? 180 : 0) : (speed.y < 0 ? -90 : 90);
  const auto addTread = [&](Vec2 at) {
    AddStrip(treads, "Board/tread", size, kTreadPitch[axis], {at, kTreadZ}, degrees);
  };
  if (axis == 0) {
    addTread({0, -(kCellHeight - kPlankThickness) / 2});
  } else {
    addTread({-kCellWidth / 2, 0});
    addTread({kCellWidth / 2, 0});
  }
}

/// `side` is 1 for the right or upper end and -1 for the other.
void AddHousing(SceneObject& parent, int axis, float side, float windowLength) {
  const Furniture& furniture = axis == 0 ? Joinery::Get().tunnel : Joinery::Get().shaft;
  const Vec3 mouth = Along(axis, side * windowLength / 2);
  SceneObject& housing = AddPivot(parent, "Housing", mouth);
  if (side < 0) housing.SetLocalEuler({0, 0, 180});
  AddSkinned(housing, furniture.frame, ShelfSkin::SkinPart::Frame);
  AddSkinned(housing, furniture.lining, ShelfSkin::SkinPart::Default);

  const Vec2 front = furniture.frame.Size();
  const Vec3 face{0, 0, kHousingFrontZ - 0.01F};
  AddStrip(housing, "Board/stripes", {front[1 - axis], kStripesWidth}, 2 * kStripesWidth,
           face + Along(axis, kStripesWidth / 2), axis == 0 ? 90 : 0);

  // What cannot be seen can be neither taken from nor dropped on.
  housing.SetLayer(kDropLayer);
  housing.Add<BoxCollider>(Vec3(front, kPlankThickness), face + Along(axis, kHousingLength / 2));
  const Vec3 middle = mouth + face + Along(axis, side * kHousingLength / 2);
  ui::MakeTouchable(ui::Box(ui::WorldCanvas(parent, middle, front / Canvas::kWorldScale)));
}

void BuildBelt(ConveyorShelf& conveyor) {
  const int axis = AxisOf(conveyor);
  const Rect window = BeltWindow(conveyor);
  const float length = window.Size()[axis];
  SceneObject& ends = axis == 0 ? *conveyor._loopEndsHorizontal : *conveyor._loopEndsVertical;
  ends.SetPosition({window.Center(), 0});
  ends.BuildChild("Belt", [&](SceneObject& belt) {
    const float overlap = 2 * kPlankThickness;
    const Vec2 channel =
        axis == 0 ? Vec2(length + kCellWidth, kCellHeight - overlap) : Vec2(length + kCellHeight, kCellWidth);
    const Vec3 place{0, axis == 0 ? -kPlankThickness : 0, kBackWallZ + 0.05F};
    AddStrip(belt, "Board/channel", channel, kCell[axis] / 2, place, axis == 0 ? 0 : 90);
    AddTreads(belt, conveyor, length);
    AddHousing(belt, axis, 1, length);
    AddHousing(belt, axis, -1, length);
  });
  for (const Ref<Shelf>& shelf : conveyor.Shelves()) HideWallShadow(*shelf);
}

SceneObject& AddPlacementAid(ConveyorShelf& conveyor, std::string name, int axis) {
  SceneObject& aid = conveyor.Object().AddChild(std::move(name));
  aid.SetActive(false);
  const Vec3 place{0, kCellCenterY, kBackWallZ + 0.05F};
  AddStrip(aid, "Board/channel", {2 * kHousingLength, kCell[1 - axis]}, kCell[axis] / 2, place, axis == 0 ? 0 : 90);
  return aid;
}

}  // namespace

void DressConveyor(ConveyorShelf& conveyor) {
  conveyor._loopEndsHorizontal = &conveyor.Object().AddChild("LoopEndsHorizontal");
  conveyor._loopEndsVertical = &conveyor.Object().AddChild("LoopEndsVertical");
  conveyor._snapHitboxHorizontal = &AddPlacementAid(conveyor, "SnapHorizontal", 0);
  conveyor._snapHitboxVertical = &AddPlacementAid(conveyor, "SnapVertical", 1);
  conveyor.onLoopClosed.Subscribe(&conveyor, [&conveyor] { BuildBelt(conveyor); });
}

Rect BeltWindow(const ConveyorShelf& conveyor) {
  const int axis = AxisOf(conveyor);
  Vec2 center = conveyor.Object().Position();
  center[axis] = conveyor._loopBounds.center[axis];
  center.y += kCellCenterY;
  // A shelf is wholly inside a housing by the time that it wraps around.
  const float hidesTheWrap = 2 * (conveyor._loopBounds.extents[axis] - kHidingMargin[axis]) - kCell[axis];
  Vec2 size = kCell;
  size[axis] = std::clamp(hidesTheWrap, kCell[axis], kLongestWindow[axis]);
  return Rect::Around(center, size);
}

}  // namespace shelfwise
