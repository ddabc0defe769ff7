/*
 * Creates the powerups, gives them their visuals, and connects them to the board and the
 * interface. Each becomes a child of the manager's object and enters its list, while one without
 * readable data is skipped and the others are still built. The manager must come first, since the
 * powerups, the bar and the popup all register with it.
 */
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
#include "engine/scene_object.h"
#include "playerdata/inventory/items_id.h"
#include "widgets/currency/currency_display.h"

namespace shelfwise {
namespace {

/// Null, and left out of the stage, when its description cannot be read.
template <class Kind>
Kind* AddPowerup(PowerupManager& manager, const char* id) {
  // Read before the child is added, so that a failure leaves no empty object below the manager.
  const PowerupData* data = PowerupManager::LoadData(id);
  if (!data) return nullptr;
  auto& powerup = manager.Object().AddChild().Add<Kind>();
  // Set before the caller runs Dress, which takes the icon from it.
  powerup.data = data;
  manager.powerups.emplace_back(powerup);
  return &powerup;
}

template <class Kind>
void AddDressed(PowerupManager& manager, const char* id) {
  if (Kind* powerup = AddPowerup<Kind>(manager, id)) Dress(*powerup);
}

void AddExtraShelf(PowerupManager& manager, StageSetup& setup) {
  auto* powerup = AddPowerup<AdditionalShelf>(manager, ItemsId::PU_AddShelf);
  if (!powerup) return;
  // The shelf is built ahead of time below the stage setup and kept inactive, and the powerup
  // receives it ready-made with one default row added to its description.
  SceneObject& prepared = setup.Object().AddChild("ExtraShelf");
  BuildShelf(prepared);
  prepared.SetActive(false);
  powerup->shelf = prepared.Get<Shelf>();
  powerup->shelfData.rowsData.emplace_back();
  Dress(*powerup);
}

void AddPowerups(PowerupManager& manager, GameSortManager& board) {
  AddDressed<MatchWand>(manager, ItemsId::PU_MatchWand);
  AddDressed<RearrangeStage>(manager, ItemsId::PU_Shuffle);
  AddPowerup<SwapMatchableToClone>(manager, ItemsId::PU_CloneSwap);  // Each good shows its own change.
  AddDressed<PowerupMagnet>(manager, ItemsId::PU_Magnet);
  AddExtraShelf(manager, board.StageSetup());

  if (auto* timeBooster = AddPowerup<TimeBooster>(manager, ItemsId::PU_TimeBooster)) {
    timeBooster->clock = board.clock;
    // The clock itself must already be wired, as it is dereferenced here. Its display group may be
    // null, and the flourish then shrinks in place.
    Dress(*timeBooster, board.clock->objectiveDisplayGroup.Get());
  }
  if (auto* income = AddPowerup<MultiplyIncome>(manager, ItemsId::PU_MultiplyIncome)) {
    // The coin counter may be missing, but the score manager may not.
    const Ref<CurrencyDisplay> coins = board.scoreManager->moneyAcquiredBoard;
    Dress(*income, coins ? &coins->Object() : nullptr);
  }
}

}  // namespace

PowerupParts BuildPowerups(SceneObject& root, GameSortManager& board, SceneObject& safeArea) {
  auto& manager = root.AddChild("Powerups").Add<PowerupManager>();
  AddPowerups(manager, board);
  SceneObject& bar = AddPowerupBar(safeArea, manager);
  StartupPowerup& popup = AddBoosterPopup(root, manager);

  board.startupPowerupPopup = popup;
  // The callback holds the manager by reference, so it must not be called once the manager is
  // gone.
  board.usePowerup = {&manager, [&manager](const std::string& id) { manager.UsePowerup(id); }};
  return {manager, bar, popup, AddPowerupUnlocker(root)};
}

}  // namespace shelfwise
