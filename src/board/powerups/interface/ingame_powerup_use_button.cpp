#include "board/powerups/interface/ingame_powerup_use_button.h"

#include "board/controller/game_sort_manager.h"
#include "board/powerups/powerup_manager.h"
#include "content/powerup_data.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/quests/user_quest.h"

namespace shelfwise {

void IngamePowerupUseButton::OnClick() {
  const GameSortManager* board = GameSortManager::Instance();
  // The bar is still in reach for a moment after the last set, when a powerup would be spent for nothing.
  if (IsLocked() || !board || !board->CanUsePowerup() || board->GameHasEnded()) return;
  if (UserInventory::GetItemOwnedAmount(Data().ID) <= 0) return ShowBuyPopup();
  const PowerupData* powerup = powerupData;
  PowerupManager::Instance()->UsePowerup(powerup->ID, {this, [powerup] { powerup->OnUsed(UserQuest::DoTask); }});
  Refresh();
}

}  // namespace shelfwise
