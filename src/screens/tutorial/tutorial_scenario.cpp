/*
 * Chooses the tutorial for a stage from its number, in two phases. `Setup` stores the stage, hands
 * `ContinueCheckTutorial` to the unlocker as a callback and locks the powerups that come later.
 * The callback gives the player an item where needed and starts the powerup's step, directly or
 * once the booster popup has finished showing. Steps about the key or a move limit wait for the
 * game's `Start` event instead.
 */
#include "screens/tutorial/tutorial_scenario.h"

#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/interface/powerup_unlocker.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "board/powerups/interface/startup_powerup.h"
#include "board/powerups/powerup_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/event_bus.h"
#include "playerdata/inventory/items_id.h"
#include "playerdata/inventory/user_inventory.h"
#include "tutorials/steps/tutorial_step.h"

namespace shelfwise {
namespace {

void LockUntil(std::string_view powerupId, int stage) {
  const Ref<PowerupManager> manager = PowerupManager::Instance();
  // A powerup without a button on this stage is passed over.
  if (auto* button = manager->GetPowerupUseButton(powerupId)) button->ToggleLock(true, stage);
}

/// False for one that the stage goes without, whose step would wait for a button that is not there.
bool Offered(std::string_view powerupId) {
  return PowerupManager::Instance()->GetPowerupUseButton(powerupId) != nullptr;
}

// Someone who owns three keeps three, and someone with none gets one. Replaying the stage after
// spending it gives another, so the step can be followed each time.
void GiveOneIfNoneOwned(std::string_view powerupId) {
  if (UserInventory::GetItemOwnedAmount(powerupId) <= 0) UserInventory::AddItem(powerupId, 1);
}

}  // namespace

void TutorialScenario::Setup(const StageData& stage, int stageNumber) {
  // Both fields are set before the callback is handed over, because `ContinueCheckTutorial` reads
  // them. Only a pointer to the stage is kept.
  _stageData = &stage;
  _stageNumber = stageNumber;
  powerupUnlocker->CheckUnlockPowerup(stageNumber, {this, &TutorialScenario::ContinueCheckTutorial});
  LockPowerups();
}

void TutorialScenario::LockPowerups() const {
  // Before the first powerup unlocks, the whole group is hidden, so no single button needs a lock.
  if (_stageNumber < UNLOCK_MATCH_WAND_STAGE) return ingamePowerupsGroup->SetActive(false);
  if (_stageNumber < UNLOCK_SHUFFLE_CLONE_STAGE) {
    LockUntil(ItemsId::PU_CloneSwap, UNLOCK_SHUFFLE_CLONE_STAGE);
    LockUntil(ItemsId::PU_Shuffle, UNLOCK_SHUFFLE_CLONE_STAGE);
    return;
  }
  // Stage 5 locks the time booster until 8 and the income multiplier until 10; stage 9 locks only
  // the multiplier, and from stage 10 nothing is locked here.
  if (_stageNumber < UNLOCK_TIME_BOOSTER_STAGE) LockUntil(ItemsId::PU_TimeBooster, UNLOCK_TIME_BOOSTER_STAGE);
  if (_stageNumber < UNLOCK_MULTIPLY_INCOME_STAGE) LockUntil(ItemsId::PU_MultiplyIncome, UNLOCK_MULTIPLY_INCOME_STAGE);
}

void TutorialScenario::ContinueCheckTutorial() {
  switch (_stageNumber) {
    case 1:
      dragMatchableStep->Init();
      break;
    case UNLOCK_MATCH_WAND_STAGE:
      // Leaves the switch and not the method, so that a stage without this button still reaches
      // the listener check below.
      if (!Offered(ItemsId::PU_MatchWand)) break;
      GiveOneIfNoneOwned(ItemsId::PU_MatchWand);
      magicWandStep->Init();
      break;
    case UNLOCK_MAGNET_STAGE:
      if (!Offered(ItemsId::PU_Magnet)) break;
      GiveOneIfNoneOwned(ItemsId::PU_Magnet);
      StartOnBoosterPopup(*magnetStep);
      break;
    case UNLOCK_TIME_BOOSTER_STAGE:
      if (!Offered(ItemsId::PU_TimeBooster)) break;
      GiveOneIfNoneOwned(ItemsId::PU_TimeBooster);
      StartOnBoosterPopup(*timeBooster);
      break;
    case UNLOCK_MULTIPLY_INCOME_STAGE:
      // This stage only gives the item; no step is started for it here.
      if (Offered(ItemsId::PU_MultiplyIncome)) GiveOneIfNoneOwned(ItemsId::PU_MultiplyIncome);
      break;
    default:
      break;
  }
  // The second condition also guards `OnGameEvent`, which reads the first objective without
  // checking. The key stage may have no objectives, since its branch there never looks at them.
  if (_stageNumber == TUT_USE_KEY_STAGE || !_stageData->GetObjectives().empty()) {
    EventBus::AddListener<GameEvent>(this, &TutorialScenario::OnGameEvent);
  }
}

void TutorialScenario::StartOnBoosterPopup(TutorialStep& step) {
  // A quick player confirms the popup while it opens, and then there is nothing left to point at.
  const auto start = [&step, popup = boosterPopup] {
    if (!popup->IsClosing()) step.Init();
  };
  // The callback holds the step by reference, so the step must still exist when the popup has
  // finished showing.
  boosterPopup->CheckShowAnimComplete({&step, start});
}

void TutorialScenario::OnGameEvent(const GameEvent& event) {
  if (event.EventType != GameEvent::Type::Start) return;
  // The key comes first: on its stage the move step is not started, even if the first objective
  // counts moves. On other stages only the first objective matters.
  if (_stageNumber == TUT_USE_KEY_STAGE) {
    unlockShelfStep->Init();
  } else if (_stageData->GetObjectives().front().stageType == StageObjective::Type::Move) {
    moveCountObjective->Init();
  }
}

// Also answers for the shelf and income powerups, whose steps `ContinueCheckTutorial` does not
// start. The steps are dereferenced unchecked, so each must be assigned even when its powerup has
// no button.
const TutorialData* TutorialScenario::GetTutorialData(std::string_view powerupId) const {
  if (powerupId == ItemsId::PU_MatchWand) return &magicWandStep->GetData();
  if (powerupId == ItemsId::PU_Magnet) return &magnetStep->GetData();
  if (powerupId == ItemsId::PU_AddShelf) return &addShelfStep->GetData();
  if (powerupId == ItemsId::PU_MultiplyIncome) return &starStep->GetData();
  if (powerupId == ItemsId::PU_TimeBooster) return &timeBooster->GetData();
  return nullptr;
}

// Excluded objects are skipped, not unblocked. Blocking around shelf A and then around shelf B
// leaves B blocked by the first call, unless `DisableBlockAllItemsForTutorial` runs in between.
// With null for both, nothing is excluded and the whole board changes.
void TutorialScenario::ToggleBlockAllItemsForTutorial(const MatchableItemBase* excludedItem, const Shelf* excludedShelf,
                                                      bool block) {
  const Ref<StageSetup> setup = StageSetup::Instance();
  for (const auto& shelf : setup->CreatedShelves()) {
    for (const auto& row : shelf->Rows()) {
      for (const auto& item : row->Items()) {
        // A row can hold null entries, so each item is checked before use.
        if (item && item != excludedItem) item->ToggleBlockClickForTutorial(block);
      }
    }
    if (shelf != excludedShelf) shelf->blockedForTutorial = block;
  }
}

}  // namespace shelfwise
