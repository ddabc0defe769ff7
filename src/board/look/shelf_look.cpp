#include "board/look/shelf_look.h"

#include <optional>

#include "board/board_geometry.h"
#include "board/look/blocker_look.h"
#include "board/look/joinery.h"
#include "board/look/model_parts.h"
#include "board/shelves/shelf_single.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
#include "widgets/kit/kit.h"
#include "widgets/numbers/segmented_slider.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

constexpr char kWallShadowName[] = "WallShadow";
/// The light comes from the upper left.
constexpr Vec2 kShadowShift{0.07F, -0.3F};
constexpr float kShadowBlur = 0.36F;
constexpr float kOpenShelfHeight = 0.7F;
/// A veil just in front of the step, which dims the row behind and what it stands on. An open shelf's has the
/// outline of the board behind it and fades out towards the top, so that it never shows against the backdrop.
struct DepthShade {
  const char* picture;
  Vec2 size;
};
constexpr DepthShade kCabinetShade{"Board/depth_shade", {kCellWidth - kPlankThickness, kCellBottom + kCellHeight}};
constexpr DepthShade kOpenShelfShade{"Board/depth_shade_open", {1.52F, 0.72F}};

SceneObject& AddBody(Shelf& shelf, std::string name, const Furniture& furniture, Vec2 size,
                     std::optional<DepthShade> shade = std::nullopt) {
  SceneObject& body = shelf.Object().AddChild(std::move(name));
  AddSkinned(body, furniture.frame, ShelfSkin::SkinPart::Frame);
  AddSkinned(body, furniture.lining, ShelfSkin::SkinPart::Default);
  if (shade) AddClearPane(body, shade->picture, shade->size, {0, shade->size.y / 2, kStepFrontZ - 0.005F});

  const Vec3 place{Vec2(0, kCellBottom + size.y / 2) + kShadowShift, kBackWallZ + 0.02F};
  auto& shadow = AddPivot(body, kWallShadowName, place)
                     .Add<SpriteRenderer>(Picture::Load("Board/wall_shadow"), size + kShadowBlur);
  shadow.sortingOrder = board_order::kWallShadow;
  return body;
}

void BuildStockDivider(SceneObject& object) {
  auto& mark = object.Add<Image>();
  mark.blocksTouches = false;
  mark.SetTint(ui::kInk.WithAlpha(0.6F));
  ui::Place(mark, {3, 16}, {ui::kLeft});
}

/// The bar lies on the front of the plank, and the count at its right end.
void AddStockDisplay(ShelfSingle& shelf) {
  constexpr Vec3 kPlace{0, 0.02F, kFrontFaceZ - 0.3F};  // In front of the awning of a dispenser below.
  constexpr Vec2 kBarSize{150, 28};
  auto& canvas = ui::WorldCanvas(shelf, kPlace, kBarSize);
  auto& bar = canvas.Object().AddChild("Stock").Add<SegmentedSlider>();
  ui::DressBar(bar, {.size = kBarSize});
  bar._divider = {"StockDivider", BuildStockDivider};
  shelf._itemAmountSlider = &bar;
  const ui::Spot corner{ui::kRight, {-14, 30}};
  shelf._itemAmountText = &ui::Badge(canvas, {.tone = Tone::Blue, .size = Vec2(58), .at = corner}).label;
}

}  // namespace

void DressShelf(Shelf& shelf) {
  shelf.cabinetRenderer = &AddBody(shelf, "Cabinet", Joinery::Get().cabinet, {kCellWidth, kCellHeight}, kCabinetShade);
  AddModel(*shelf.cabinetRenderer, "Board/studs");
  shelf.shelfRenderer =
      &AddBody(shelf, "OpenShelf", Joinery::Get().openShelf, {kCellWidth, kOpenShelfHeight}, kOpenShelfShade);
  shelf.shelfRenderer->SetActive(false);
  AddLock(shelf);
  AddWeb(shelf);
}

void DressDispenser(ShelfSingle& shelf) {
  shelf.cabinetRenderer = &AddBody(shelf, "Dispenser", Joinery::Get().dispenser, {kDispenserWidth, kCellHeight});
  AddModel(*shelf.cabinetRenderer, "Board/awning");
  AddStockDisplay(shelf);
  AddLock(shelf);
  AddWeb(shelf);
}

void HideWallShadow(Shelf& shelf) {
  for (const SceneObject* part : shelf.Object().Children()) {
    if (SceneObject* shadow = part->Find(kWallShadowName)) shadow->SetActive(false);
  }
}

}  // namespace shelfwise
