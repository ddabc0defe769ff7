#include "playerdata/cloud/gpg_save_utils.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "playerdata/cloud/earned_since_defaults.h"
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

/// The one decision for a record: the cloud's entry takes its place when the record holds only defaults (with what was
/// earned since, for its defaults hold nothing of the player's), or when the start-up found the cloud's copy played
/// more. Answers whether the record changed.
template <class T>
bool TakeEntryWhenItWins(UserSaveManager<T>& manager, const SaveEntry<T>& entry, bool cloudPlayedMore,
                         std::string_view name) {
  if (manager.HoldsOnlyDefaults()) {
    if (entry.unreadable) return false;  // It waits for a copy that reads, and the uploads keep this one.
    if (entry.record) {
      Log::Info("The local {} holds only defaults: the cloud save's copy is used, with what was earned since.", name);
      auto restored = std::make_shared<T>(*entry.record);
      AddEarnedSinceDefaults(*restored, manager.Data());
      manager.OverwriteData(std::move(restored));
    } else {
      manager.KeepAsOwn();  // The cloud has nothing to give it.
    }
  } else if (cloudPlayedMore && entry.record) {
    manager.OverwriteData(entry.record);
  } else {
    return false;
  }
  manager.WriteWithoutFlush();
  return true;
}

/// What goes up for a record: the cloud's unreadable entry stays in place of defaults that wait for it.
template <class T>
SaveEntry<T> EntryToUpload(const UserSaveManager<T>& manager, const SaveEntry<T>& inCloud) {
  if (manager.HoldsOnlyDefaults() && inCloud.unreadable) return {.unreadable = inCloud.unreadable};
  return {manager.SharedData()};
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
    if (fileName != SaveContainer::kId) return;
    TakeCloudCopy(nullptr, /*atStartUp=*/false);
    OnCloudCopyKnown(0);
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
  instance->cloudCopy.reset();
}

void GpgSaveUtils::SetupContainerWithLocalSave() {
  static const SaveContainer::Entries noCopy;
  const SaveContainer::Entries& cloud = cloudCopy ? cloudCopy->Saves : noCopy;
  container->Saves = {.StageProgress = EntryToUpload(UserStageProgress::Instance(), cloud.StageProgress),
                      .Inventory = EntryToUpload(UserInventory::Instance(), cloud.Inventory),
                      .SkinInventory = EntryToUpload(UserSkinInventory::Instance(), cloud.SkinInventory)};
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
  ReadCloudCopy(startUp);
}

void GpgSaveUtils::TakeCloudCopy(const std::shared_ptr<SaveContainer>& cloud, bool atStartUp) {
  cloudCopy = cloud;
  SetupContainerWithLocalSave();  // Loads every manager now: a first-run save must not flush half of the merge.
  UserStageProgress& progress = UserStageProgress::Instance();
  // Progress that holds only defaults takes the cloud's entry, which the cloud's copy then never beats, or the cloud
  // has none that reads: a damaged record must not take the intact ones with it.
  bool cloudPlayedMore = false;
  if (atStartUp && cloud && !progress.HoldsOnlyDefaults()) {  // Else the progress says below what it takes.
    cloudPlayedMore = StagesPlayed(cloud) > LocalStagesPlayed();
    if (cloudPlayedMore) {
      Log::Info("Cloud save is played more, cloud save will overwrite local save.");
    } else {
      Log::Info("Local save is played more, local save will be used.");
    }
  }
  static const SaveContainer::Entries noCopy;
  const SaveContainer::Entries& saves = cloud ? cloud->Saves : noCopy;
  // A win of this device whose screen never paid its coins keeps them owed, whatever the entries taken.
  const bool winUnpaidHere = !cloudPlayedMore && progress.Data().winCoinsUnpaid;
  const int coinsOwedHere = winUnpaidHere ? UserInventory::GetCurrencyOwned(CurrencyType::MoneyGained) : 0;
  bool changed = TakeEntryWhenItWins(progress, saves.StageProgress, cloudPlayedMore, SaveContainer::kProgress);
  changed =
      TakeEntryWhenItWins(UserInventory::Instance(), saves.Inventory, cloudPlayedMore, SaveContainer::kInventory) ||
      changed;
  if (changed && winUnpaidHere) {
    progress.Data().winCoinsUnpaid = true;
    UserInventory::SetItemOwnedAmount(ItemsId::MoneyGained, coinsOwedHere);
    progress.WriteWithoutFlush();
    UserInventory::Instance().WriteWithoutFlush();
  }
  changed =
      TakeEntryWhenItWins(UserSkinInventory::Instance(), saves.SkinInventory, cloudPlayedMore, SaveContainer::kSkins) ||
      changed;
  if (!changed) return;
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

void GpgSaveUtils::ReadCloudCopy(std::shared_ptr<StartUp> startUp) {
  readAskedAt = Clock::RealTime();
  const auto onRead = [this, startUp](SavedGameRequestStatus status, const std::shared_ptr<SaveContainer>& cloud) {
    // Every copy read decides for the records that hold only defaults, and the start-up's for the others too. That
    // comes before the upload that may be waiting, and the first-run saves that it makes ask for no second read.
    const bool read = status == SavedGameRequestStatus::Success;
    if (read) TakeCloudCopy(cloud, /*atStartUp=*/startUp != nullptr);
    if (startUp) startUp->completed = true;
    readAskedAt.reset();
    if (read) OnCloudCopyKnown(StagesPlayed(cloud));
  };
  GooglePlayGamesWrapper::Instance().Load<SaveContainer>(SaveContainer::kId, {this, onRead});
}

void GpgSaveUtils::OnCloudCopyKnown(int stagesPlayed) {
  cloudStagesPlayed = stagesPlayed;
  readAskedAt.reset();
  if (std::exchange(uploadWaiting, false)) Save();
}

}  // namespace shelfwise
