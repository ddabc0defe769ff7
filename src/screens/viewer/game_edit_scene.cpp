/*
 * Lays out the stage viewer and wires it to one GameEditController, which holds the board's stage
 * setup, the camera, the canvas and the number field. The controller is added first because
 * everything after it is stored in it or calls it.
 */
#include "screens/viewer/game_edit_scene.h"

#include "board/viewer/viewer_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene.h"
#include "screens/viewer/game_edit_controller.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void BuildGameEdit(Scene& scene) {
  auto& screen = scene.Root().Add<GameEditController>();
  screen.stageSetup = BuildViewerBoard(scene.Root());
  // Subscribed while the scene is being built, so the controller hears of stages loaded from here
  // on.
  screen.stageSetup->onStageLoaded.Subscribe(&screen, &GameEditController::OnStageLoaded);
  screen.camera = scene.Root().GetInChildren<Camera>();

  Canvas& canvas = ui::ScreenCanvas(screen);
  screen.SetCanvas(canvas);
  auto& safeArea = ui::SafeArea(canvas);
  auto& heading = ui::Column(safeArea, {.spacing = 6, .at = {ui::kTop, {0, -40}}});
  ui::Label(heading, "Stage viewer", ui::TextStyle::Title);
  ui::Label(heading, {.text = "Tap two goods to exchange them.", .fontSize = 40});
  ui::Label(heading, {.text = "Nothing is saved.", .fontSize = 40});

  // Raised by the banner's height plus 40, which keeps the row clear of a banner.
  auto& controls = ui::Row(safeArea, {.spacing = 30, .at = {ui::kBottom, {0, ui::kBannerHeight + 40}}});
  ui::Label(controls, "Stage");
  screen.stageIdInput =
      ui::TextField(controls, {.name = "OnStageIdSubmit", .placeholder = "Number", .size = {300, 130}});
  ui::Button(controls, {.name = "Play", .label = "Play", .icon = "Icons/play", .size = {360, 140}}, screen,
             &GameEditController::Play);
}

}  // namespace shelfwise
