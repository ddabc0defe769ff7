/*
 * Projects shelves, belts and backdrop through the main camera and compares the pixels with the
 * screen, at window shapes from tall phones to wide desktops. Show replaces the board with that of
 * a given stage, and the Expect helpers then measure whichever board is in setup. After a resize a
 * frame has to run before anything is measured, so that the camera can fit the new shape. CellAt
 * works in world units and OnScreen turns its result into pixels.
 */
#include <fmt/format.h>

#include <set>

#include "board/board_builder.h"
#include "board/board_geometry.h"
#include "board/look/belt_look.h"
#include "board/look/board_camera.h"
#include "board/look/board_extent.h"
#include "board/look/shelf_skin.h"
#include "board/setup/conveyor_shelf.h"
#include "board/setup/conveyor_shelf_setup.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "content/shop/skin_data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "tests/support/game_test.h"
#include "toolkit/utils/horizontal_camera_fov.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

// A window size in pixels. The one safe area in kShapes leaves 12 pixels free at either side of a
// width of 540.
struct Shape {
  int width;
  int height;
  std::optional<Rect> safeArea{};
};

/// Phones, tablets and desktop windows, from 9:21 to 21:9.
constexpr Shape kShapes[] = {{540, 960},   {768, 1024}, {540, 1260},  {540, 1170, Rect{{12, 40}, {528, 1090}}},
                             {1536, 2048}, {1280, 720}, {1920, 1080}, {2520, 1080}};

// A shelf's origin is not the middle of its cell, which lies kCellCenterY above it.
Rect CellAt(Vec3 shelfOrigin, float width = kCellWidth) {
  return Rect::Around(Vec2(shelfOrigin) + Vec2(0, kCellCenterY), {width, kCellHeight});
}

/// The cabinet that fills the cell, from the front of its floor to the back of its top, in pixels.
Rect OnScreen(const Rect& cell) {
  const Camera& camera = *Camera::Main();
  const Vec3 low = camera.WorldToScreenPoint({cell.min - Vec2(0.05F, 0), kFrontFaceZ});
  const Vec3 high = camera.WorldToScreenPoint({cell.max + Vec2(0.05F, 0), kFrontFaceZ});
  // The top is taken at the back wall, which shows above the front edge when seen from above,
  // while the sides and the bottom come from the front face.
  const Vec3 top = camera.WorldToScreenPoint({cell.max + Vec2(0, 0.1F), kBackWallZ});
  return {low, {high.x, top.y}};
}

bool IsClearOfTheInterface(const Rect& pixels) {
  const Rect play = BoardCamera::PlayArea();
  // The sides are bounded by the safe area, but top and bottom by the play area, with one pixel of
  // slack for rounding.
  const Rect room{{Screen::SafeArea().min.x, play.min.y - 1}, {Screen::SafeArea().max.x, play.max.y + 1}};
  return room.Contains(pixels.min) && room.Contains(pixels.max);
}

/// Where the copies of the skin's picture behind the board lie on the screen.
std::vector<Rect> BackdropOnScreen(const StageSetup& setup) {
  const Camera& camera = *Camera::Main();
  std::vector<Rect> panes;
  for (const ShelfSkin* skin : setup.Object().GetAllInChildren<ShelfSkin>()) {
    if (skin->skinPart != ShelfSkin::SkinPart::Background3D) continue;
    for (const Ref<MeshRenderer>& pane : skin->renderers) {
      const Mat4& world = pane->Object().WorldMatrix();
      // A pane's corners lie at half a unit from its origin. The min and max below put them in
      // order again if the pane is mirrored.
      const Vec2 a{camera.WorldToScreenPoint(Vec3(world * Vec4(-0.5F, -0.5F, 0, 1)))};
      const Vec2 b{camera.WorldToScreenPoint(Vec3(world * Vec4(0.5F, 0.5F, 0, 1)))};
      panes.push_back({glm::min(a, b), glm::max(a, b)});
    }
  }
  // The coverage check walks the panes from left to right and relies on this order.
  std::ranges::sort(panes, {}, [](const Rect& pane) { return pane.min.x; });
  return panes;
}

class BoardLookTest : public GameTest {
 protected:
  BoardLookTest() { LaunchBare(); }

  void Show(int stageNumber) {
    // The old board goes and a frame passes before the next is built, so that one board at a time
    // is measured.
    if (setup) setup->Object().Destroy();
    driver->Frame();
    Scenes::Active().Root().BuildChild("Board", [this](SceneObject& object) {
      setup = &object.Add<StageSetup>();
      EquipStageSetup(*setup);
    });
    setup->Setup(*AssetLoadWrapper::LoadStageData(stageNumber));
  }

  std::vector<Rect> StandingCells() const {
    std::vector<Rect> cells;
    for (const Ref<Shelf>& shelf : setup->CreatedShelves()) {
      const float width = shelf->Type() == ShelfData::ShelfType::Single ? kCellWidth / 2 : kCellWidth;
      // Shelves on belts are left out, because they move and may rightly be out of view;
      // ExpectBeltsToWrapOutOfSight covers them.
      if (!shelf->Data().HasConveyor()) cells.push_back(CellAt(shelf->Object().Position(), width));
    }
    return cells;
  }

  void ExpectWholeAtEveryShape() {
    for (const Shape& shape : kShapes) {
      Screen::Resize(shape.width, shape.height, shape.safeArea);
      driver->Frame();
      // What the camera answers for the board, which the tutorials keep their dialogs clear of, holds every cell
      // but for a sliver of the top seen from above.
      const Rect board = BoardCamera::BoardOnScreen().value();
      // One percent of the height: a board 800 pixels high allows 8 pixels.
      const float sliver = 0.01F * board.Height();
      const Rect roomy{board.min - sliver, board.max + sliver};
      for (const Rect& cell : StandingCells()) {
        EXPECT_TRUE(IsClearOfTheInterface(OnScreen(cell))) << shape.width << "x" << shape.height;
        EXPECT_TRUE(roomy.Contains(OnScreen(cell).min) && roomy.Contains(OnScreen(cell).max))
            << shape.width << "x" << shape.height;
      }
    }
  }

  void ExpectBeltsToWrapOutOfSight() {
    for (const Ref<ConveyorShelf>& belt : setup->_conveyorShelfSetup->CreatedConveyors()) {
      // Index into a Vec2: 1 is y, 0 is x.
      const int axis = belt->Data.IsVerticalScroll() ? 1 : 0;
      const ConveyorShelf::LoopBounds& loop = belt->_loopBounds;
      // A shelf jumps to the other end at the loop's bounds. Its whole cell must be past the
      // window there, or the player would see it vanish.
      EXPECT_GT(CellAt(loop.center + loop.extents).min[axis], BeltWindow(*belt).max[axis]);
      EXPECT_LT(CellAt(loop.center - loop.extents).max[axis], BeltWindow(*belt).min[axis]);
    }
  }

  void ExpectFree(Vec2 grid) {
    const Rect cell = CellAt(StageSetup::GridPositionToWorldPosition(grid));
    // Shrunk a little, so that cells which merely share an edge do not count as overlapping.
    const Rect inside{cell.min + 0.01F, cell.max - 0.01F};
    for (const Rect& other : StandingCells()) EXPECT_FALSE(inside.Overlaps(other));
    for (const Ref<ConveyorShelf>& belt : setup->_conveyorShelfSetup->CreatedConveyors()) {
      // Stretches the window far along the belt's own direction, since its housings stand beyond
      // both ends. A place beside the belt stays allowed, one in line with it does not.
      const Vec2 housings = belt->Data.IsVerticalScroll() ? Vec2(0, 100) : Vec2(100, 0);
      EXPECT_FALSE(inside.Overlaps({BeltWindow(*belt).min - housings, BeltWindow(*belt).max + housings}));
    }
  }

  // Null until the first Show.
  Ref<StageSetup> setup;
};

TEST_F(BoardLookTest, EveryStageShowsWholeAtEveryShapeAndHasRoomForAnExtraShelf) {
  for (int number = 1; number <= GameConst::LIMIT_STAGE; ++number) {
    SCOPED_TRACE(fmt::format("stage {}", number));
    Show(number);
    ASSERT_FALSE(StandingCells().empty());
    ExpectWholeAtEveryShape();
    ExpectBeltsToWrapOutOfSight();
    // Runs at the last of kShapes, 2520x1080, where ExpectWholeAtEveryShape leaves the screen.
    ExpectFree(ExtraShelfPosition(*setup));
  }
}

TEST_F(BoardLookTest, TheBackdropIsAsHighAsTheScreenAndCoversItsWidthAtEveryShape) {
  Show(3);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
    Screen::Resize(shape.width, shape.height, shape.safeArea);
    driver->Frame();
    float coveredTo = 0;
    for (const Rect& pane : BackdropOnScreen(*setup)) {
      // So the garlands at its top and the floor at its bottom stand where they do on a phone.
      EXPECT_NEAR(pane.min.y, -1, 2);
      EXPECT_NEAR(pane.max.y, static_cast<float>(shape.height) + 1, 2);
      // Extends the covered stretch when the pane begins within a pixel of its end. Panes at -30
      // to 500 and 499 to 1010 cover up to 1010; had the second begun at 510, the stretch would
      // stay at 500.
      if (pane.min.x <= coveredTo + 1) coveredTo = std::max(coveredTo, pane.max.x);
    }
    EXPECT_GE(coveredTo, static_cast<float>(shape.width));
  }
}

TEST_F(BoardLookTest, OnAWideScreenTheBoardGrowsToTheHeightItHas) {
  for (const Shape& shape : {Shape{1280, 720}, {1920, 1080}, {2520, 1080}}) {
    Screen::Resize(shape.width, shape.height);
    for (const int number : {1, 3, 4, 51}) {
      SCOPED_TRACE(fmt::format("stage {} at {}x{}", number, shape.width, shape.height));
      Show(number);
      driver->Frame();
      // With a play area 800 pixels high, the board must be higher than 680.
      EXPECT_GT(BoardCamera::BoardOnScreen()->Height(), 0.85F * BoardCamera::PlayArea().Height());
    }
  }
}

// Behind an empty slot a good must not pass for one in front: it stands higher, on a step.
TEST_F(BoardLookTest, TheRowBehindShowsWellAboveTheFrontRowOnOpenShelvesAndCabinets) {
  for (const int number : {3, 4}) {
    Show(number);
    driver->Frame();
    const Camera& camera = *Camera::Main();
    for (const Ref<Shelf>& shelf : setup->CreatedShelves()) {
      const Rect cell = OnScreen(CellAt(shelf->Object().Position()));
      // Compares the middle slot of the front row with the one behind it. In a cell 200 pixels
      // high they must lie more than 24 pixels apart.
      const float front = camera.WorldToScreenPoint(*shelf->GetItemPosition(0, 1)).y;
      const float behind = camera.WorldToScreenPoint(*shelf->GetItemPosition(1, 1)).y;
      EXPECT_GT(behind - front, 0.12F * cell.Height()) << "stage " << number;
    }
  }
}

TEST_F(BoardLookTest, TheCameraEasesBackForAnExtraShelf) {
  Show(66);
  const Rect first = StandingCells().front();
  const Rect before = OnScreen(first);
  auto& extra = AssetLoadWrapper::LoadShelfTemplate(ShelfData::ShelfType::Cabinet).Instantiate<Shelf>(&setup->Object());
  // The free place has to be worked out before AddShelf, while the new shelf is not yet part of
  // the board.
  extra.Setup({.positionGrid = ExtraShelfPosition(*setup), .rowsData = {RowData{}}}, false);
  setup->AddShelf(extra);
  driver->Frame();
  // One frame later the view has hardly moved, so the new shelf, last in the list, still sticks
  // out. A second later the camera has made room.
  EXPECT_NEAR(OnScreen(first).Width(), before.Width(), 1);
  EXPECT_FALSE(IsClearOfTheInterface(OnScreen(StandingCells().back())));
  Wait(1);
  ExpectWholeAtEveryShape();
}

TEST_F(BoardLookTest, TheStagesZoomScalesTheBoardAboutItsMiddle) {
  Show(9);
  // A rectangle in world units, so the same stretch of the board is measured before and after the
  // zoom.
  const Rect board = *BoardExtent(*setup);
  const Rect before = OnScreen(board);
  setup->cameraFOV->SetZoomFactor(0.5F);
  // No frame runs in between: the zoom must act on the camera at once. A board 400 pixels wide
  // should come out at 200, give or take 8.
  EXPECT_NEAR(OnScreen(board).Width(), before.Width() / 2, 8);
  EXPECT_LT(glm::distance(OnScreen(board).Center(), before.Center()), 8);
}

TEST_F(BoardLookTest, EverySkinIsCompleteAndDressesTheShelvesAndTheBackdrop) {
  const std::vector<const SkinData*> skins = AssetLoadWrapper::LoadAllShelfSkinData();
  ASSERT_GE(skins.size(), 6U);
  for (const SkinData* skin : skins) {
    SCOPED_TRACE(skin->GetId());
    ASSERT_TRUE(skin->SkinMaterial && skin->LoadFrameMaterial() && skin->LoadBackgroundSprite());
    EXPECT_TRUE(skin->SkinThumbnail && skin->LoadPreview());
    // Chosen before Show, so that the board is built with this skin.
    UserSkinInventory::SetSkinUsing(skin->GetId());
    Show(1);
    // Being a set, it folds repeated pictures into one. A part still wearing another skin's
    // picture would add an entry and fail the comparison.
    std::set<std::string> shown;
    for (const ShelfSkin* part : setup->Object().GetAllInChildren<ShelfSkin>()) {
      shown.insert(part->renderers.at(0)->GetMaterial().picture.Path());
    }
    EXPECT_EQ(shown, std::set({skin->SkinMaterial->picture.Path(), skin->LoadFrameMaterial()->picture.Path(),
                               skin->LoadBackgroundSprite().Path()}));
  }
  // Checked after the loop, so an error logged while loading one of the skins fails the test too.
  EXPECT_EQ(driver->Stats().errors, 0);
}

}  // namespace
}  // namespace shelfwise
