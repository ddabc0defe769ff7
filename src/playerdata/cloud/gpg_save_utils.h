/// The policy of the cloud backup: upload after each save, merge at start-up, and never overwrite a better copy.
#pragma once

#include <memory>
#include <optional>

#include "engine/callback.h"
#include "engine/task.h"

namespace shelfwise {

struct SaveContainer;

class GpgSaveUtils : public Owner {
 public:
  GpgSaveUtils();
  static GpgSaveUtils& Instance();

  /// Uploads the stage progress, inventory and skins while signed in. A run's first upload waits until the cloud's copy
  /// has been read, and none is made over a copy with more stages played. Once read, the cloud's entries replace the
  /// records that were unreadable here, so their defaults never go up.
  static void Save();
  static void DeleteCloudSaves();

  /// Signs in and takes the cloud's records when they have more stages played, and in any case those that replace a
  /// record that was unreadable here. Waits at most `timeOut` seconds, but after a sign-in within that time the merge
  /// happens however late the copy arrives.
  Task<> CoInit(float timeOut);

  void SetupContainerWithLocalSave();
  SaveContainer& GetSaveContainer() const { return *container; }

 private:
  struct StartUp;
  /// With the cloud's container, or null when it has none or the read failed.
  using CopyCallback = Callback<void(std::shared_ptr<SaveContainer>)>;

  void OnSignedIn(const std::shared_ptr<StartUp>& startUp);
  void Merge(const std::shared_ptr<SaveContainer>& cloud);
  /// Puts the cloud's entries in place of the defaults that stand in for records that were unreadable in this run.
  void ReplaceUnreadableRecords(const SaveContainer& cloud);
  void Upload();
  void ReadCloudCopy(CopyCallback done);
  void OnCloudCopyKnown(int stagesPlayed);

  std::shared_ptr<SaveContainer> container;
  /// None until the cloud's copy has been read.
  std::optional<int> cloudStagesPlayed;
  /// The cloud's copy has been read, or refused, at least once in this run.
  bool copyKnownOnce = false;
  /// The real time at which the read that is under way was asked for.
  std::optional<double> readAskedAt;
  bool uploadWaiting = false;
};

}  // namespace shelfwise
