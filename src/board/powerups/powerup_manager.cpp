#include "board/powerups/powerup_manager.h"

#include <algorithm>

#include "board/events/game_event.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/powerup_base.h"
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

void PowerupManager::Awake() {
  if (*instance) return Object().Destroy();
  *instance = this;
}

Task<> PowerupManager::UsePowerup(std::string id) {
  const auto found = std::ranges::find(powerups, id, [](const Ref<PowerupBase>& each) { return each->data->ID; });
  if (found == powerups.end()) {
    Log::Error("There is no powerup with the id \"{}\"", id);
    co_return;
  }
  const Ref<PowerupBase> powerup = *found;
  UserInventory::AddItem(id, -1);
  GameEvent::TriggerPowerupUseBegin(id);
  const Task<> use = powerup->Use();
  latestUse = use;
  co_await use;
}

PowerupUseButton* PowerupManager::GetPowerupUseButton(std::string_view id) const {
  for (const Ref<PowerupUseButton>& button : powerupUseButtons) {
    if (button && button->Data().ID == id) return button.Get();
  }
  return nullptr;
}

}  // namespace shelfwise
