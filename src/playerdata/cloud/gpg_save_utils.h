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
  /// has been read, and none is made over a copy with more stages played. An entry of that copy that cannot be read
  /// goes back up as it came in place of a record that holds only defaults.
  static void Save();
  static void DeleteCloudSaves();

  /// Signs in and takes the cloud's records when they have more stages played, and in any case those that replace a
  /// record holding only defaults. Waits at most `timeOut` seconds, but after a sign-in within that time the merge
  /// happens however late the copy arrives.
  Task<> CoInit(float timeOut);

  void SetupContainerWithLocalSave();
  SaveContainer& GetSaveContainer() const { return *container; }

 private:
  struct StartUp;

  void OnSignedIn(const std::shared_ptr<StartUp>& startUp);
  /// Decides for each record whether the cloud's entry takes its place, with the copy that was read: null when the
  /// service holds none, or none that can be read. Only the start-up's merge compares the stages played.
  void TakeCloudCopy(const std::shared_ptr<SaveContainer>& cloud, bool atStartUp);
  void Upload();
  /// With the start-up's wait, or null for the read that an upload asks for.
  void ReadCloudCopy(std::shared_ptr<StartUp> startUp);
  void OnCloudCopyKnown(int stagesPlayed);

  std::shared_ptr<SaveContainer> container;
  /// The copy last read, whose unreadable entries stand in for the records that hold only defaults.
  std::shared_ptr<SaveContainer> cloudCopy;
  /// None until the cloud's copy has been read.
  std::optional<int> cloudStagesPlayed;
  /// The real time at which the read that is under way was asked for.
  std::optional<double> readAskedAt;
  bool uploadWaiting = false;
};

}  // namespace shelfwise
