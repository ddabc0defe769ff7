#include "board/powerups/powerup_builder.h"

#include "board/board_templates.h"
#include "board/controller/game_sort_manager.h"
#include "board/powerups/additional_shelf.h"
#include "board/powerups/interface/startup_powerup.h"
#include "board/powerups/look/powerup_effects.h"
#include "board/powerups/look/powerup_panels.h"
#include "board/powerups/match_wand.h"
#include "board/powerups/multiply_income.h"
#include "board/powerups/powerup_magnet.h"
#include "board/powerups/powerup_manager.h"
#include "board/powerups/shuffle/rearrange_stage.h"
#include "board/powerups/swap_matchable_to_clone.h"
#include "board/powerups/time_booster.h"
#include "board/score/game_clock.h"
#include "board/score/score_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/asset_load_wrapper.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/items_id.h"
#include "widgets/currency/currency_display.h"

namespace shelfwise {
namespace {

template <class Kind>
Kind& AddPowerup(PowerupManager& manager, const char* id) {
  auto& powerup = manager.Object().AddChild().Add<Kind>();
  powerup.data = AssetLoadWrapper::LoadPowerupData(id);
  manager.powerups.emplace_back(powerup);
  return powerup;
}

void AddExtraShelf(PowerupManager& manager, StageSetup& setup) {
  SceneObject& prepared = setup.Object().AddChild("ExtraShelf");
  BuildShelf(prepared);
  prepared.SetActive(false);
  auto& powerup = AddPowerup<AdditionalShelf>(manager, ItemsId::PU_AddShelf);
  powerup.shelf = prepared.Get<Shelf>();
  powerup.shelfData.rowsData.emplace_back();
  Dress(powerup);
}

void AddPowerups(PowerupManager& manager, GameSortManager& board) {
  Dress(AddPowerup<MatchWand>(manager, ItemsId::PU_MatchWand));
  Dress(AddPowerup<RearrangeStage>(manager, ItemsId::PU_Shuffle));
  AddPowerup<SwapMatchableToClone>(manager, ItemsId::PU_CloneSwap);  // Each good shows its own change.
  Dress(AddPowerup<PowerupMagnet>(manager, ItemsId::PU_Magnet));
  AddExtraShelf(manager, board.StageSetup());

  auto& timeBooster = AddPowerup<TimeBooster>(manager, ItemsId::PU_TimeBooster);
  timeBooster.clock = board.clock;
  Dress(timeBooster, board.clock->objectiveDisplayGroup.Get());

  const Ref<CurrencyDisplay> coins = board.scoreManager->moneyAcquiredBoard;
  Dress(AddPowerup<MultiplyIncome>(manager, ItemsId::PU_MultiplyIncome), coins ? &coins->Object() : nullptr);
}

}  // namespace

PowerupParts BuildPowerups(SceneObject& root, GameSortManager& board, SceneObject& safeArea) {
  auto& manager = root.AddChild("Powerups").Add<PowerupManager>();
  AddPowerups(manager, board);
  SceneObject& bar = AddPowerupBar(safeArea, manager);
  StartupPowerup& popup = AddBoosterPopup(root, manager);

  board.startupPowerupPopup = popup;
  board.usePowerup = {&manager, [&manager](const std::string& id) { manager.UsePowerup(id); }};
  return {manager, bar, popup, AddPowerupUnlocker(root)};
}

}  // namespace shelfwise
