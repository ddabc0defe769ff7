#include "board/look/board_camera.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/look/board_extent.h"
#include "board/look/joinery.h"
#include "board/look/model_parts.h"
#include "board/setup/stage_setup.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/canvas.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "toolkit/utils/horizontal_camera_fov.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

constexpr float kHorizontalFov = 10;
constexpr float kLeastVerticalFov = 13;
/// How far the line of sight to the middle of the board falls, for each unit that it goes in.
constexpr float kLookDownSlope = 0.22F;
constexpr float kNearPlane = 4;
constexpr float kFarPlane = 600;

/// In units of the interface.
constexpr float kSideMargin = 20;
/// What the play area shows across at the least, in the world's units. It keeps a board of three shelves from
/// filling a phone's screen, and lets a board grow to the height it has on a wider one.
constexpr float kLeastWidthShown = 3.85F;

/// What shows of the furniture beyond its cells: the outer uprights, and the top plank seen from above.
constexpr Vec2 kOverhangBelow{kPlankThickness / 2, 0.05F};
constexpr Vec2 kOverhangAbove{kPlankThickness / 2, 0.28F};
constexpr float kReframeSeconds = 0.5F;

constexpr float kBackdropZ = 3;
constexpr float kBackdropAspect = 0.6F;
/// Copies of the picture to each side of the middle one, enough for a screen four times as wide as it is high.
constexpr int kBackdropCopiesASide = 3;

/// The skin's picture, with mirrored copies beside it that carry its floor, walls and garlands on across a wide
/// screen. Neighbours meet at the same edge of the picture, so the seams do not show.
SceneObject& AddBackdrop(SceneObject& parent) {
  SceneObject& backdrop = AddPivot(parent, "Backdrop", Vec3(0));
  auto& skin = backdrop.Add<ShelfSkin>();
  skin.skinPart = ShelfSkin::SkinPart::Background3D;
  skin.renderers.emplace_back(AddPane(backdrop, {}, Vec2(1), Vec3(0)));
  for (int copy = 1; copy <= kBackdropCopiesASide; ++copy) {
    const float facing = copy % 2 == 0 ? 1 : -1;
    for (const float side : {-1.0F, 1.0F}) {
      skin.renderers.emplace_back(AddPane(backdrop, {}, {facing, 1}, {side * static_cast<float>(copy), 0, 0}));
    }
  }
  skin.LoadCurrentSkinData();
  return backdrop;
}

}  // namespace

BoardCamera& BoardCamera::Build(StageSetup& setup) {
  SceneObject& object = setup.Object().AddChild("Camera");
  auto& camera = object.Add<Camera>();
  camera.nearPlane = kNearPlane;
  camera.farPlane = kFarPlane;
  auto& lens = object.Add<HorizontalCameraFOV>();
  lens.m_fieldOfView = kHorizontalFov;
  lens.minfieldOfView = kLeastVerticalFov;
  setup.cameraFOV = &lens;

  auto& fitter = object.Add<BoardCamera>();
  fitter.setup = &setup;
  fitter.camera = &camera;
  fitter.lens = &lens;
  fitter.backdrop = &AddBackdrop(object);
  return fitter;
}

Rect BoardCamera::PlayArea() {
  const Rect safe = Screen::SafeArea();
  const float unit = Canvas::ScaleFactor();
  return {safe.min + Vec2(kSideMargin, kBottomReserve) * unit, safe.max - Vec2(kSideMargin, kTopReserve) * unit};
}

std::optional<Rect> BoardCamera::BoardOnScreen() {
  const StageSetup* setup = StageSetup::Instance();
  const BoardCamera* fitter = setup ? setup->Object().GetInChildren<BoardCamera>() : nullptr;
  if (!fitter || !fitter->hasBoard) return std::nullopt;
  return fitter->SubjectOnScreen();
}

Rect BoardCamera::SubjectOnScreen() const {
  const Vec2 low{camera->WorldToScreenPoint({subject.min, kFrontFaceZ})};
  const Vec2 high{camera->WorldToScreenPoint({subject.max, kFrontFaceZ})};
  return {glm::min(low, high), glm::max(low, high)};
}

void BoardCamera::Awake() {
  setup->onShelvesChanged.Subscribe(this, &BoardCamera::OnShelvesChanged);
  lens->_onFovUpdated.Subscribe(this, &BoardCamera::Fit);
  Fit();
}

void BoardCamera::Update() {
  if (PlayArea() != fittedArea) Fit();
}

void BoardCamera::OnShelvesChanged() {
  const std::optional<Rect> extent = BoardExtent(*setup);
  if (!extent) return;
  const Rect from = subject;
  const Rect to{extent->min - kOverhangBelow, extent->max + kOverhangAbove};
  const auto show = [this, from, to](float progress) {
    subject = {glm::mix(from.min, to.min, progress), glm::mix(from.max, to.max, progress)};
    Fit();
  };
  reframing.Kill();
  if (hasBoard) {
    reframing = tween::Value(*this, 0.0F, 1.0F, kReframeSeconds, show).SetEase(Ease::InOutCubic).SetRealTime();
  } else {
    show(1);
  }
  hasBoard = true;
}

void BoardCamera::Fit() {
  fittedArea = PlayArea();
  const Vec2 room = glm::max(fittedArea.Size(), Vec2(1)) / subject.Size();
  const float pixelsPerUnit = std::min({room.x, room.y, fittedArea.Width() / kLeastWidthShown});
  const float unzoomedFov = glm::radians(camera->fieldOfView * lens->ZoomFactor());
  const float distance = Screen::Size().y / pixelsPerUnit / (2 * std::tan(unzoomedFov / 2));

  const float height = distance * kLookDownSlope;
  Object().SetPosition({subject.Center().x, subject.Center().y + height, kFrontFaceZ - distance});
  const Vec2 straightAhead = fittedArea.Center() + Vec2(0, height * camera->PixelsPerUnit(distance));
  camera->lensShift = straightAhead / Screen::Size() - 0.5F;
  FitBackdrop();
}

/// The picture keeps its shape and is as high as the screen, so that what it shows at the top and the bottom stays
/// where the interface expects it; a narrow screen shows less of its sides, a wide one its copies.
void BoardCamera::FitBackdrop() const {
  constexpr float kBleedPixels = 2;
  const float depth = kBackdropZ - Object().Position().z;
  const float height = (Screen::Size().y + kBleedPixels) / camera->PixelsPerUnit(depth);
  backdrop->SetPosition(camera->ScreenToWorldPoint({Screen::Size() / 2.0F, depth}));
  backdrop->SetLocalScale({height * kBackdropAspect, height, 1});
}

}  // namespace shelfwise
