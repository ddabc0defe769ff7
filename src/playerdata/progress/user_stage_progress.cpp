/*
 * Keeps one record per stage, made in memory when first asked for, and totals for the player. A
 * win or a loss edits both and leaves storing them to the caller. A win also raises the mark
 * `winCoinsUnpaid`; while it is up, `Save` stores the inventory too, and reporting or making the
 * payment lowers it.
 */
#include "playerdata/progress/user_stage_progress.h"

#include <algorithm>
#include <utility>

#include "content/asset_load_wrapper.h"
#include "content/stage/stage_data.h"
#include "engine/log.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/saturating_add.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

bool IsPreviousStageCompleted(int stageNumber) {
  const StageData* stage = AssetLoadWrapper::LoadStageData(stageNumber);
  // The first stage has none before it, so the recursion through `GetStageSave` ends here, as it
  // does at a missing asset.
  if (!stage || stage->GetId() <= 1) return false;

  const int previousNumber = stage->GetId() - 1;
  const StageData* previous = AssetLoadWrapper::LoadStageData(previousNumber);
  if (!previous) {
    Log::Error("previousStageData 1 - {} null", previousNumber);
    return false;
  }
  return UserStageProgress::GetStageSave(*previous).isCompleted;
}

}  // namespace

void ReadValue(JsonValue json, UserStageProgressData& data) {
  ReadFields(json, data);
  data.stagesPlayed = std::max(data.stagesPlayed, 0);
  for (auto& [key, stage] : data.stageSavesData) {
    stage.defeatCountBeforeWin = std::max(stage.defeatCountBeforeWin, 0);
    stage.totalReviveUsed = std::max(stage.totalReviveUsed, 0);
  }
}

std::string UserStageProgressData::ToJson() const { return WriteRecord(*this); }

UserStageProgress& UserStageProgress::Instance() { return MakeInstance<UserStageProgress>(); }

void UserStageProgress::Save() {
  // A win's unpaid coins are the inventory's coins of the stage, which start from none only in memory.
  const PreferenceBatch withUnpaidCoins;
  UserSaveManager::Save();
  if (Data().winCoinsUnpaid) UserInventory::Instance().Save();
  PreferenceBatch::AfterCommit(&GpgSaveUtils::Save);
}

StageSaveData& UserStageProgress::GetStageSave(int stageNumber) {
  auto& saves = Instance().Data().stageSavesData;
  const std::string key = std::to_string(stageNumber);
  if (StageSaveData* save = saves.Find(key)) return *save;

  // Asking about the stage before makes that record first: with nothing stored and the assets
  // present, reading stage 3 adds 1, 2 and 3 in that order.
  const StageSaveData save{.stageID = stageNumber, .isUnlocked = IsPreviousStageCompleted(stageNumber)};
  return saves.FindOrAdd(key, save);
}

StageSaveData& UserStageProgress::GetStageSave(const StageData& stage) { return GetStageSave(stage.GetId()); }

void UserStageProgress::CompleteStage(int stageNumber) {
  StageSaveData& save = GetStageSave(stageNumber);
  save.isCompleted = true;
  save.isUnlocked = true;

  const int next = SaturatingAdd(stageNumber, 1);
  // The record may have been made while this stage was still unwon, and so locked; finding it
  // again does not work the flag out anew.
  GetStageSave(next).isUnlocked = true;
  UserStageProgressData& progress = Instance().Data();
  progress.lastPlayedStageID = next;
  progress.stagesPlayed = SaturatingAdd(progress.stagesPlayed, 1);
  progress.winCoinsUnpaid = true;
}

void UserStageProgress::OnWinCoinsPaid() {
  // Lowers the mark and reads its old value in one step, so a second report does nothing. `Save`
  // then finds it lowered and leaves the inventory out.
  if (!std::exchange(Instance().Data().winCoinsUnpaid, false)) return;
  Instance().Save();
}

void UserStageProgress::PayUnpaidWinCoins() {
  if (!Instance().Data().winCoinsUnpaid) return;
  // A count below 0 would take money away, so it pays 0 and still clears the mark.
  const int coins = std::max(UserInventory::GetCurrencyOwned(CurrencyType::MoneyGained), 0);
  Log::Info("The last win's {} coins were never credited: they are paid now.", coins);
  const PreferenceBatch coinsAndMark;
  UserInventory::AddCurrency(CurrencyType::Money, coins, /*useCallback=*/false);
  OnWinCoinsPaid();
}

void UserStageProgress::OnLoseStage(int stageNumber) {
  UserStageProgressData& progress = Instance().Data();
  progress.stagesPlayed = SaturatingAdd(progress.stagesPlayed, 1);
  StageSaveData& save = GetStageSave(stageNumber);
  // Losses after the first win are left out: two losses, a win and a loss give 2 here and 4 in
  // `stagesPlayed`.
  if (!save.isCompleted) save.defeatCountBeforeWin = SaturatingAdd(save.defeatCountBeforeWin, 1);
}

bool UserStageProgress::IsNewData() { return Instance().Data().stagesPlayed == 0; }

}  // namespace shelfwise
