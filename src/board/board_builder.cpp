/*
 * Creates the board's objects below one parent and hands their components to a `GameSortManager`,
 * which drives them later. The stage comes first, then the input, the counters and the hints, each
 * under a child object of its own. `EquipStageSetup` stands apart so that a scene can show a stage
 * without the rest. Nothing starts here: an attempt begins with the controller's `Initialize`.
 */
#include "board/board_builder.h"

#include "board/board_geometry.h"
#include "board/board_templates.h"
#include "board/hints/hint_anim_item.h"
#include "board/input/drop_matchable_on_shelf.h"
#include "board/input/drop_movable_on_holder.h"
#include "board/input/movable_manager.h"
#include "board/look/board_camera.h"
#include "board/look/effect_templates.h"
#include "board/score/combo_counter.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "board/score/score_manager.h"
#include "board/setup/conveyor_shelf_setup.h"
#include "board/setup/special_effect_pool_manager.h"
#include "board/setup/stage_setup.h"
#include "content/asset_load_wrapper.h"
#include "engine/touch/finger_down_input.h"
#include "engine/touch/select_by_finger.h"

namespace shelfwise {

namespace {

/// Lets a finger take what is on `layer`, and `Handler` put it down.
template <class Handler>
void AddHand(FingerDownInput& input, int layer) {
  // Each hand has an object of its own, so doors and goods are picked by separate selectors with
  // separate layer masks.
  SceneObject& object = input.Object().AddChild("Hand");
  auto& selector = object.Add<SelectByFinger>();
  // The mask has one bit for each layer: layer 9, the doors, gives 512, and layer 8, the goods,
  // gives 256.
  selector.query.layers = 1U << layer;
  input.onFinger.Subscribe(&selector, [&input, &selector](const Finger& finger) {
    if (input.Enabled()) selector.SelectUnder(finger);  // It is off once the other hand has taken something.
  });

  auto& handler = object.Add<Handler>();
  handler.selectByFinger = selector;
  // Dropping looks only for drop slots, so the goods and doors in front of them do not get in the
  // way.
  handler.ScreenQuery.layers = 1U << board_geometry::kDropLayer;
}

void AddInput(GameSortManager& manager) {
  SceneObject& object = manager.Object().AddChild("Input");
  manager.MovableManagerInstance = object.Add<MovableManager>();
  manager.fingerDownInput = object.Add<FingerDownInput>();
  // Both hands listen to the same `FingerDownInput`, so the controller shuts out both by disabling
  // that one component.
  AddHand<DropMovableOnHolder>(*manager.fingerDownInput, board_geometry::kDoorLayer);
  AddHand<DropMatchableOnShelf>(*manager.fingerDownInput, board_geometry::kGoodsLayer);
}

void AddCounters(GameSortManager& manager) {
  SceneObject& object = manager.Object().AddChild("Score");
  manager.scoreManager = object.Add<ScoreManager>();
  manager.scoreManager->comboCounter = object.Add<ComboCounter>();
  // Built switched off, while the score manager already holds its reference.
  manager.scoreManager->comboCounter->SetEnabled(false);
  manager.clock = object.Add<GameClock>();
  // The move counter sits on a child, so that it can be inactive while the score and the clock on
  // the parent stay active.
  manager.moveCounter = object.AddChild("Moves").Add<MoveCounter>();
  manager.moveCounter->Object().SetActive(false);
}

void AddHints(GameSortManager& manager) {
  SceneObject& object = manager.Object().AddChild("Hints");
  manager.hintToMatch = object.Add<HintToMatch>();
  manager.hintSetFrontRow = object.Add<HintSetFrontRow>();
  manager.hintSetFrontRow->hintAnimItem = object.Add<HintAnimItem>();
}

// The controller skips the report when it holds no task, so a null here costs only the quest
// progress.
const QuestTaskTypeData* Deed(std::string_view id) { return AssetLoadWrapper::LoadQuestTaskTypeData(id); }

}  // namespace

// Conveyor setup, camera and effects all attach to the setup's own object and go with it.
void EquipStageSetup(StageSetup& setup) {
  setup._conveyorShelfSetup = setup.Object().Add<ConveyorShelfSetup>();
  setup._conveyorShelfSetup->_conveyorShelfTemplate = Template("Conveyor", BuildConveyor);
  BoardCamera::Build(setup);
  DressEffects(setup.Object().AddChild("Effects").Add<SpecialEffectPoolManager>());
}

GameSortManager& BuildBoard(SceneObject& parent) {
  auto& manager = parent.AddChild("Board").Add<GameSortManager>();
  manager.stageSetup = manager.Object().AddChild("Stage").Add<StageSetup>();
  EquipStageSetup(*manager.stageSetup);
  AddInput(manager);
  AddCounters(manager);
  AddHints(manager);
  manager._startLevelTask = Deed("StartGame");
  manager._winTask = Deed("Win");
  return manager;
}

}  // namespace shelfwise
