#include "playerdata/cloud/gpg_save_utils.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "playerdata/cloud/google_play_games_event_handler.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/cloud/save_container.h"

namespace shelfwise {
namespace {

constexpr float kPollSeconds = 0.05F;
/// A read that has gone unanswered for this many seconds is asked for again by the next save.
constexpr double kReadPatience = 30;

const RunLocal<GpgSaveUtils> instance;

int StagesPlayed(const std::shared_ptr<SaveContainer>& container) {
  const bool hasProgress = container && container->Saves.StageProgress.record;
  return hasProgress ? container->Saves.StageProgress.record->stagesPlayed : 0;
}

int LocalStagesPlayed() { return UserStageProgress::Instance().Data().stagesPlayed; }

template <class T>
void Adopt(UserSaveManager<T>& manager, const SaveEntry<T>& entry) {
  if (!entry.record) return;
  manager.OverwriteData(entry.record);
  manager.WriteWithoutFlush();
}

/// Defaults that stand in for an unreadable record hold nothing of the player's, so the cloud's copy is better
/// whatever the stages played.
template <class T>
bool AdoptInPlaceOfUnreadable(UserSaveManager<T>& manager, const SaveEntry<T>& entry, std::string_view name) {
  if (!entry.record || !manager.HoldsDefaultsForUnreadable()) return false;
  Log::Info("The local {} was unreadable: the cloud save's copy is used.", name);
  Adopt(manager, entry);
  return true;
}

void ShowAdoptedCounts() {
  // A late copy finds the counters already on screen.
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::Money);
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
}

}  // namespace

struct GpgSaveUtils::StartUp {
  long pollsLeft = 0;
  bool completed = false;
};

GpgSaveUtils::GpgSaveUtils() : container(std::make_shared<SaveContainer>()) {
  // A copy that nobody can read holds no progress to protect, and must not block the backup for good.
  GooglePlayGamesWrapper::Instance().OnSaveDataRefused.Subscribe(this, [this](const std::string& fileName) {
    if (fileName == SaveContainer::kId) OnCloudCopyKnown(0);
  });
}

GpgSaveUtils& GpgSaveUtils::Instance() { return *instance; }

void GpgSaveUtils::Save() {
  instance->SetupContainerWithLocalSave();
  if (GooglePlayGamesWrapper::Instance().IsAuthenticated()) instance->Upload();
}

void GpgSaveUtils::DeleteCloudSaves() {
  GooglePlayGamesWrapper::Instance().DeleteGameData(SaveContainer::kId);
  instance->cloudStagesPlayed.reset();
}

void GpgSaveUtils::SetupContainerWithLocalSave() {
  container->Saves = {.StageProgress = {UserStageProgress::Instance().SharedData()},
                      .Inventory = {UserInventory::Instance().SharedData()},
                      .SkinInventory = {UserSkinInventory::Instance().SharedData()}};
}

Task<> GpgSaveUtils::CoInit(float timeOut) {
  const auto startUp = std::make_shared<StartUp>();
  startUp->pollsLeft = std::lround(timeOut / kPollSeconds);
  GooglePlayGamesEventHandler::Instance().Subscribe();
  const auto onAnswer = [this, startUp](SignInStatus status) {
    if (status == SignInStatus::Success) OnSignedIn(startUp);
  };
  GooglePlayGamesWrapper::Instance().Initialize({this, onAnswer});

  while (!startUp->completed && startUp->pollsLeft > 0) {
    co_await RealSeconds(kPollSeconds);
    --startUp->pollsLeft;
  }
}

void GpgSaveUtils::OnSignedIn(const std::shared_ptr<StartUp>& startUp) {
  if (startUp->pollsLeft <= 0) {
    Log::Error("GooglePlayGames init success but took more time than allowed. Local data won't be overwritten.");
    return;
  }
  const auto onCopy = [this, startUp](const std::shared_ptr<SaveContainer>& cloud) {
    if (cloud) Merge(cloud);
    startUp->completed = true;
  };
  ReadCloudCopy({this, onCopy});
}

void GpgSaveUtils::Merge(const std::shared_ptr<SaveContainer>& cloud) {
  if (StagesPlayed(cloud) <= LocalStagesPlayed() || !cloud->Saves.StageProgress.record) {
    Log::Info("Local save is played more, local save will be used.");
    return;
  }
  Log::Info("Cloud save is played more, cloud save will overwrite local save.");
  SetupContainerWithLocalSave();  // Loads every manager now: a first-run save must not flush half of the merge.
  Adopt(UserStageProgress::Instance(), cloud->Saves.StageProgress);
  Adopt(UserInventory::Instance(), cloud->Saves.Inventory);
  Adopt(UserSkinInventory::Instance(), cloud->Saves.SkinInventory);
  Preferences::Save();
  SetupContainerWithLocalSave();
  ShowAdoptedCounts();
}

void GpgSaveUtils::ReplaceUnreadableRecords(const SaveContainer& cloud) {
  const SaveContainer::Entries& saves = cloud.Saves;
  SetupContainerWithLocalSave();  // Loads every manager, so that each knows whether its record was unreadable.
  bool adopted = AdoptInPlaceOfUnreadable(UserStageProgress::Instance(), saves.StageProgress, SaveContainer::kProgress);
  adopted = AdoptInPlaceOfUnreadable(UserInventory::Instance(), saves.Inventory, SaveContainer::kInventory) || adopted;
  adopted =
      AdoptInPlaceOfUnreadable(UserSkinInventory::Instance(), saves.SkinInventory, SaveContainer::kSkins) || adopted;
  if (!adopted) return;
  Preferences::Save();
  SetupContainerWithLocalSave();
  ShowAdoptedCounts();
}

void GpgSaveUtils::Upload() {
  if (!cloudStagesPlayed) {
    Log::Info("Cloud upload skipped: the cloud save has not been read yet.");
    uploadWaiting = true;
    if (!readAskedAt || Clock::RealTime() - *readAskedAt > kReadPatience) ReadCloudCopy(nullptr);
  } else if (*cloudStagesPlayed > LocalStagesPlayed()) {
    Log::Info("Cloud upload skipped: the cloud save has {} stages played, the local one {}.", *cloudStagesPlayed,
              LocalStagesPlayed());
  } else {
    GooglePlayGamesWrapper::Instance().Save(SaveContainer::kId, container);
  }
}

void GpgSaveUtils::ReadCloudCopy(CopyCallback done) {
  readAskedAt = Clock::RealTime();
  const auto onRead = [this, done](SavedGameRequestStatus status, const std::shared_ptr<SaveContainer>& cloud) {
    // A merge comes before the upload that may be waiting, and so do the records that were unreadable here. Later
    // copies are what this run uploaded.
    done(cloud);
    if (cloud && !copyKnownOnce) ReplaceUnreadableRecords(*cloud);
    readAskedAt.reset();
    if (status == SavedGameRequestStatus::Success) OnCloudCopyKnown(StagesPlayed(cloud));
  };
  GooglePlayGamesWrapper::Instance().Load<SaveContainer>(SaveContainer::kId, {this, onRead});
}

void GpgSaveUtils::OnCloudCopyKnown(int stagesPlayed) {
  cloudStagesPlayed = stagesPlayed;
  copyKnownOnce = true;
  readAskedAt.reset();
  if (std::exchange(uploadWaiting, false)) Save();
}

}  // namespace shelfwise
