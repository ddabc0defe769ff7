/*
 * Puts the gameplay screen together on one scene root. The board is built first, because the HUD,
 * the powerups, the tutorials and the start shield are all wired to it. The powerup parts are then
 * handed on to the tutorials, so these two keep their order as well.
 */
#include "screens/gameplay/game_sort_scene.h"

#include "board/board_builder.h"
#include "board/powerups/powerup_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene.h"
#include "screens/debug/debug_menu_scene.h"
#include "screens/gameplay/ad_break_notice.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/gameplay/hud.h"
#include "screens/gates/internet_checker.h"
#include "screens/revive/revive_prompt_base.h"
#include "screens/tutorial/tutorial_scenes.h"
#include "services/quality/dynamic_quality_controller.h"
#include "widgets/kit/placement.h"

namespace shelfwise {

void BuildGameSort(Scene& scene) {
  SceneObject& root = scene.Root();
  auto& screen = root.Add<GameSortController>();
  GameSortManager& board = BuildBoard(root);
  board.showRevivePrompt = {kNoOwner, &RevivePromptBase::ShowRevivePrompt};
  // AddHud reaches the board through this reference, so it has to be set before the HUD is built.
  screen.gameManager = board;
  screen.camera = root.GetInChildren<Camera>();

  Canvas& canvas = ui::ScreenCanvas(screen);
  screen.SetCanvas(canvas);
  AddHud(ui::SafeArea(canvas), screen);
  const PowerupParts powerups = BuildPowerups(root, board, ui::SafeArea(canvas).Object());
  AddStageTutorials(root, board, powerups);
  AddAdBreak(ui::SafeArea(canvas));
  AddStartShield(canvas, board);  // Covers what was added to the canvas before it.

  root.AddChild("InternetChecker").Add<InternetChecker>();
  root.AddChild("Quality").Add<DynamicQualityController>();
  AddDebugMenu(root);
}

}  // namespace shelfwise
