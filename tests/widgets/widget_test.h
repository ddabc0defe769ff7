/// The fixture for widgets that need a screen to stand on.
#pragma once

#include "engine/scene.h"
#include "screens/popups/template_controllers.h"
#include "tests/support/game_test.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

/// Runs the game on its empty main screen.
class WidgetTest : public GameTest {
 protected:
  WidgetTest() {
    LaunchBare();
    LoadEmptyScreen();
  }

  void LoadEmptyScreen() {
    Manager::Load(TemplateController::TEMPLATE_SCENE_NAME);
    Wait(1.5);
  }

  /// A box over the whole screen, which `build` fills before any of it wakes.
  static SceneObject& Build(const std::function<void(SceneObject&)>& build) {
    return Manager::MainController()->GetCanvas()->Object().BuildChild("Box", [&](SceneObject& box) {
      ui::Stretch(box);
      build(box);
    });
  }
};

}  // namespace shelfwise
