#include "playerdata/cloud/earned_since_defaults.h"

#include <algorithm>

#include "content/asset_load_wrapper.h"
#include "playerdata/inventory/player_item.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/saturating_add.h"
#include "playerdata/skins/user_skin_inventory.h"

namespace shelfwise {
namespace {

/// A count never falls below 0 by what was spent since.
int AddCount(int count, int earned) { return std::max(SaturatingAdd(count, earned), 0); }

}  // namespace

void AddEarnedSinceDefaults(UserInventoryData& entry, const UserInventoryData& record) {
  for (const auto& [id, amount] : record.itemsOwned) {
    // Both sides count from the starting amount when they have no entry for the id.
    const int start = PlayerItem::StartingAmount(id);
    int& merged = entry.itemsOwned.FindOrAdd(id, start);
    // The last stage's coins are no count that adds up: the entry's go with the entry's mark that they are unpaid.
    if (id == ItemsId::MoneyGained) continue;
    // A skin is owned or not: bought on both sides, it is owned once.
    merged =
        AssetLoadWrapper::LoadSkinData(id) ? std::max(merged, amount) : AddCount(merged, SaturatingAdd(amount, -start));
  }
}

void AddEarnedSinceDefaults(UserStageProgressData& entry, const UserStageProgressData& record) {
  entry.stagesPlayed = AddCount(entry.stagesPlayed, record.stagesPlayed);
  entry.lastPlayedStageID = std::max(entry.lastPlayedStageID, record.lastPlayedStageID);
  for (const auto& [number, stage] : record.stageSavesData) {
    StageSaveData* merged = entry.stageSavesData.Find(number);
    if (!merged) {
      entry.stageSavesData.FindOrAdd(number, stage);
      continue;
    }
    merged->isCompleted = merged->isCompleted || stage.isCompleted;
    merged->isUnlocked = merged->isUnlocked || stage.isUnlocked;
    merged->defeatCountBeforeWin = AddCount(merged->defeatCountBeforeWin, stage.defeatCountBeforeWin);
    merged->totalReviveUsed = AddCount(merged->totalReviveUsed, stage.totalReviveUsed);
  }
}

void AddEarnedSinceDefaults(UserSkinData& entry, const UserSkinData& record) {
  for (const auto& [id, count] : record.skinUnlockCounts) {
    int& merged = entry.skinUnlockCounts.FindOrAdd(id, 0);
    merged = AddCount(merged, count);
  }
}

}  // namespace shelfwise
