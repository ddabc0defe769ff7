/*
 * Builds the store's records from a short description of a player, using the same data types and
 * ToJson that the records are made of. Records that the description does not call for are left out
 * of the result rather than written empty.
 */
#include "tools/drive/returning_player.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "host/storage/shipped_assets.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"

namespace shelfwise {
namespace {

/// The tutorial store, read from the shipped assets since no run exists yet.
std::string SeenTutorials(bool ofHomeToo) {
  Json seen = Json::object();
  const auto addEach = [&seen](const char* folder, const char* suffix) {
    // With an error code passed, a folder that is missing yields no files instead of raising.
    std::error_code absent;
    // The key is the file's name without its extension, plus the suffix: a file A.json under
    // PowerupData becomes AUnlock.
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssets() / folder, absent)) {
      seen[file.path().stem().string() + suffix] = 1;
    }
  };
  addEach("PowerupData", "Unlock");
  addEach("Tutorials", "");
  if (!ofHomeToo) seen.erase("UnlockDailyQuest");
  return Json{{"finishedTutorials", seen}}.dump();
}

}  // namespace

PreferenceBackend::Changes StoredRecords(const ReturningPlayer& player, LocalTime now) {
  PreferenceBackend::Changes records;
  UserInventoryData inventory;
  inventory.itemsOwned[ItemsId::MoneyItemId] = player.coins;
  inventory.itemsOwned[ItemsId::LifeTicket] = player.lives;
  // Written after the coins and lives, so an amount listed under either of those ids replaces
  // theirs.
  for (const auto& [id, amount] : player.items) inventory.itemsOwned[id] = amount;
  records["USER_INVENTORY"] = inventory.ToJson();

  UserStageProgressData progress;
  progress.stagesPlayed = player.stagesPlayed;
  progress.lastPlayedStageID = player.stage;
  // For stage 3, stages 1 and 2 are stored as completed and 3 as unlocked but not completed.
  for (int stage = 1; stage <= player.stage; ++stage) {
    progress.stageSavesData[std::to_string(stage)] = {
        .stageID = stage, .isCompleted = stage < player.stage, .isUnlocked = true};
  }
  records["USER_STAGE_PROGRESS"] = progress.ToJson();

  if (player.hasSeenStageTutorials) records["TUTORIAL_PROGRESS"] = SeenTutorials(player.hasSeenHomeTutorial);
  if (player.loginRewardWaits) return records;
  UserQuestData quests;
  // A year ahead of the given time, so the login reward does not come due during an ordinary run.
  // When it should wait, no quest record is written at all.
  quests.NextDailyRewardTime = now + std::chrono::years(1);
  records["USER_QUEST"] = quests.ToJson();
  return records;
}

}  // namespace shelfwise
