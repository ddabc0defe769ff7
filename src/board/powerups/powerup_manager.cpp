/*
 * Runs a powerup by id: the entry is found in `powerups`, one is taken from the inventory, and its
 * `Use` starts as a task that `IsAtWork` can follow. A start that is refused at once ends there.
 * Otherwise the begin event and `onActed` go out before the rest of the use is awaited. The first
 * component to wake registers itself as the instance, and a later one destroys its own object.
 */
#include "board/powerups/powerup_manager.h"

#include <algorithm>

#include "board/events/game_event.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/powerup_base.h"
#include "content/asset_load_wrapper.h"
#include "content/powerup_data.h"
#include "engine/log.h"
#include "engine/run_local.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/user_inventory.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<PowerupManager>> instance;

}  // namespace

PowerupManager* PowerupManager::Instance() { return instance->Get(); }

const PowerupData* PowerupManager::LoadData(std::string_view id) {
  const PowerupData* data = AssetLoadWrapper::LoadPowerupData(id);
  if (!data) Log::Error("The powerup \"{}\" is left out: its description cannot be read", id);
  return data;
}

void PowerupManager::Awake() {
  if (*instance) return Object().Destroy();
  *instance = this;
}

Task<bool> PowerupManager::UsePowerup(std::string id, Callback<> onActed) {
  // The search reads `data->ID` unchecked, so each entry must be set and have its description.
  const auto found = std::ranges::find(powerups, id, [](const Ref<PowerupBase>& each) { return each->data->ID; });
  if (found == powerups.end()) {
    Log::Error("There is no powerup with the id \"{}\"", id);
    co_return false;
  }
  const Ref<PowerupBase> powerup = *found;
  UserInventory::AddItem(id, -1);
  const Task<bool> use = powerup->Use();
  // Stored before the event and the callback, so that `IsAtWork` already covers a running use when
  // they ask.
  latestUse = use;
  // A refusal is known before the powerup's first wait, so a use that is still running acts.
  if (!use.IsRunning() && (use.WasCancelled() || !use.Result())) co_return false;
  GameEvent::TriggerPowerupUseBegin(id);
  onActed();
  const bool acted = co_await use;
  co_return acted;
}

PowerupUseButton* PowerupManager::GetPowerupUseButton(std::string_view id) const {
  for (const Ref<PowerupUseButton>& button : powerupUseButtons) {
    if (button && button->Data().ID == id) return button.Get();
  }
  return nullptr;
}

}  // namespace shelfwise
