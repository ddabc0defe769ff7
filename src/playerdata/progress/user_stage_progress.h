/// Which stages the player has won and lost, and which comes next.
#pragma once

#include <string>
#include <string_view>

#include "playerdata/save/user_save_manager.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

struct StageData;

struct StageSaveData {
  int stageID = 0;
  bool isCompleted = false;
  bool isUnlocked = false;
  /// This and `totalReviveUsed` are part of the stored form, but nothing counts them.
  float timePlayedSecBeforeWin = 0;
  int defeatCountBeforeWin = 0;
  int totalReviveUsed = 0;

  static void Fields(auto& self, auto&& field) {
    field("stageID", self.stageID);
    field("isCompleted", self.isCompleted);
    field("isUnlocked", self.isUnlocked);
    field("timePlayedSecBeforeWin", self.timePlayedSecBeforeWin);
    field("defeatCountBeforeWin", self.defeatCountBeforeWin);
    field("totalReviveUsed", self.totalReviveUsed);
  }
};

struct UserStageProgressData : JsonSaveData {
  /// By the stage's number in decimal.
  OrderedMap<StageSaveData> stageSavesData;
  /// Wins and losses together. Of two copies of a player's state, the one with more is the better.
  int stagesPlayed = 0;
  /// The stage to play next.
  int lastPlayedStageID = 1;

  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("stageSavesData", self.stageSavesData);
    field("stagesPlayed", self.stagesPlayed);
    field("lastPlayedStageID", self.lastPlayedStageID);
  }
};

/// A count below 0 reads as 0.
void ReadValue(JsonValue json, UserStageProgressData& data);

class UserStageProgress : public UserSaveManager<UserStageProgressData> {
 public:
  static UserStageProgress& Instance();
  std::string_view GetKey() const override { return "USER_STAGE_PROGRESS"; }
  bool IsBackedUp() const override { return true; }
  /// Also backs up to the cloud.
  void Save() override;

  /// Made on first read, together with the records of the stages before it.
  static StageSaveData& GetStageSave(int stageNumber);
  static StageSaveData& GetStageSave(const StageData& stage);

  /// These two leave the save to the caller.
  static void CompleteStage(int stageNumber);
  static void OnLoseStage(int stageNumber);

  /// True until the first win or loss.
  static bool IsNewData();
};

}  // namespace shelfwise
