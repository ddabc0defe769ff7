/*
 * Keeps a powerup's button in step with the inventory and its lock. The lock icon's active state
 * is itself the record of the lock, so hiding that icon by other means would unlock the button.
 */
#include "board/powerups/interface/powerup_use_button.h"

#include <fmt/format.h>

#include "board/controller/game_sort_manager.h"
#include "content/powerup_data.h"
#include "engine/interface/text.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/user_inventory.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "services/session/app_session.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void PowerupUseButton::Start() {
  Refresh();
  // Hears of purchases only. Spending needs its own `Refresh`, as `IngamePowerupUseButton` does
  // after a use.
  UserInventory::callbackOnPurchase().Subscribe(this, [this](const std::string& itemId) {
    if (itemId == Data().ID) Refresh();
  });
}

void PowerupUseButton::Refresh() {
  const int amount = UserInventory::GetItemOwnedAmount(Data().ID);
  hasItem = amount > 0;
  if (hasItem) itemAmountText->SetText(std::to_string(amount));
  // The amount is up to date by now, but the plus and the count are left alone, so that a purchase
  // does not switch them on under a lock.
  if (IsLocked()) return;
  addIcon->SetActive(!hasItem);
  itemAmountGroup->SetActive(hasItem);
}

void PowerupUseButton::ToggleLock(bool lock, int levelRequire) {
  lockIcon->SetActive(lock);
  for (const Ref<SceneObject>& object : disableWhenLocked) object->SetActive(!lock);
  // Unlocking, or a level of 0 or less, leaves the level text as it was; a lock with 8 shows "Lv.
  // 8".
  if (!lock || levelRequire <= 0) return;
  levelRequireText->Object().SetActive(true);
  levelRequireText->SetText(fmt::format("Lv. {0}", levelRequire));
}

bool PowerupUseButton::IsLocked() const { return lockIcon->ActiveSelf(); }

void PowerupUseButton::ShowBuyPopup() const {
  Manager::Add("PopupBuyPowerup", Data().ID);
  const int stage = GameSortManager::Instance()->SessionData()->StageID;
  FirebaseManager::LogEvent(fmt::format(TrackingName::Gameplay_More_PowerupX_Tap, Data().ID),
                            {{TrackingParameter::stage_id, std::to_string(stage)},
                             {TrackingParameter::session_number, AppSession::GetSessionNumber()}});
}

void PowerupUseButton::UnlockAnim() {
  // Has to precede `Refresh`, which would otherwise stop at the lock and never choose between plus
  // and count.
  ToggleLock(false, -1);
  itemIconAnim->Show();
  Refresh();
}

}  // namespace shelfwise
