/*
 * Builds a screen canvas for the tutorials of the stage or home scene, holding a scenario
 * component and one child object per step. Each child carries the step, its loaded data and the
 * control to point at. The stage scenario is handed to the board as a callback, whereas the home
 * scenario starts from its own component methods.
 */
#include "screens/tutorial/tutorial_scenes.h"

#include "board/controller/game_sort_manager.h"
#include "board/hints/hint_hand.h"
#include "board/hints/hint_to_match.h"
#include "board/powerups/interface/powerup_unlocker.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/interface/startup_powerup.h"
#include "board/powerups/powerup_builder.h"
#include "board/powerups/powerup_manager.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "content/asset_load_wrapper.h"
#include "engine/resources.h"
#include "playerdata/inventory/items_id.h"
#include "screens/tutorial/objects/control_marker.h"
#include "screens/tutorial/tutorial_scenario.h"
#include "screens/tutorial/tutorial_scenario_home_screen.h"
#include "screens/tutorial/tutorial_templates.h"
#include "tutorials/steps/scriptable_tutorial_data.h"
#include "tutorials/steps/tutorial_step.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// Over the booster popup and the unlock dialogs, under a dragged good and every stacked popup.
constexpr int kTutorialSortOrder = 4;

// The name serves both the scene object and the asset: "Magnet" loads "Tutorials/Magnet", so the
// two must be renamed together.
TutorialStep& AddStep(Canvas& canvas, const std::string& name, const Ref<SceneObject>& target = {}) {
  SceneObject& object = ui::Box(canvas, {.name = name}).Object();
  // Sits on the same object as the step, since that is where `TutorialTarget::Of` looks. An empty
  // target makes it answer null.
  object.Add<TutorialTarget>().target = target;
  auto& step = object.Add<TutorialStep>();
  step.scriptableData = Resources::Load<ScriptableTutorialData>("Tutorials/" + name);
  // Starting is left to the scenarios, which call `Init` when a step is due.
  step.checkOnStart = false;
  return step;
}

// The two subscriptions belong together: without the second, the clock would stay paused after the
// step. Both hold the board by reference, so it must outlive them.
void StopClockDuring(TutorialStep& step, GameSortManager& board) {
  step.onBegin.Subscribe(&board, [&board] { board.TogglePauseGameClock(true); });
  step.onComplete.Subscribe(&board, [&board] { board.TogglePauseGameClock(false); });
}

}  // namespace

void AddStageTutorials(SceneObject& root, GameSortManager& board, const PowerupParts& powerups) {
  Canvas& canvas = ui::ScreenCanvas(root, kTutorialSortOrder);
  const auto button = [&](const char* id) {
    const PowerupUseButton* found = powerups.manager.GetPowerupUseButton(id);
    // A missing button gives an empty target, but the step is made all the same, because
    // `GetTutorialData` dereferences it.
    return found ? Ref(found->Object()) : Ref<SceneObject>();
  };

  auto& scenario = canvas.Object().Add<TutorialScenario>();
  scenario.ingamePowerupsGroup = powerups.bar;
  scenario.powerupUnlocker = powerups.unlocker;
  scenario.boosterPopup = powerups.boosterPopup;
  // No control is passed for this step or the shelf step.
  scenario.dragMatchableStep = AddStep(canvas, "DragMatchable");
  scenario.magicWandStep = AddStep(canvas, "MagicWand", button(ItemsId::PU_MatchWand));
  scenario.magnetStep = AddStep(canvas, "Magnet", button(ItemsId::PU_Magnet));
  scenario.addShelfStep = AddStep(canvas, "AddShelf", button(ItemsId::PU_AddShelf));
  scenario.starStep = AddStep(canvas, "MultiplyIncome", button(ItemsId::PU_MultiplyIncome));
  scenario.timeBooster = AddStep(canvas, "TimeBooster", button(ItemsId::PU_TimeBooster));
  scenario.timeObjective = AddStep(canvas, "TimeObjective", board.Clock().objectiveDisplayGroup);
  scenario.moveCountObjective = AddStep(canvas, "MoveObjective", board.MoveCounter().objectiveDisplayGroup);
  scenario.unlockShelfStep = AddStep(canvas, "UnlockShelf");
  // Of the steps made here, only this one pauses the clock.
  StopClockDuring(*scenario.moveCountObjective, board);

  // The hint hand shares the tutorials' canvas and so their sort order.
  board.HintToMatch().hintHand = AddHintHand(canvas.Object());
  // Pairs the scenario with its method, so the board can start the tutorials by passing the stage
  // and its number.
  board.tutorialScenario = {&scenario, &TutorialScenario::Setup};
}

void AddHomeTutorial(SceneObject& root, SceneObject& questButton) {
  Canvas& canvas = ui::ScreenCanvas(root, kTutorialSortOrder);
  auto& scenario = canvas.Object().Add<TutorialScenarioHomeScreen>();
  // The button has two uses: the scenario shows or hides it and checks that it is active, and the
  // step points at it.
  scenario._dailyQuestButton = questButton;
  scenario._dailyQuestStep = AddStep(canvas, "UnlockDailyQuest", questButton);
  // The scenario tests this for null, and without a quest it shows the step and completes nothing.
  scenario._loginQuest = AssetLoadWrapper::LoadQuestData("Login");
}

}  // namespace shelfwise
