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
  /// The last win's coins, which the inventory keeps as the coins gained in that stage, are not in the purse yet: its
  /// win screen credits them, or else the next launch does. Stored with the win, so that a kill cannot lose them.
  bool winCoinsUnpaid = false;

  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("stageSavesData", self.stageSavesData);
    field("stagesPlayed", self.stagesPlayed);
    field("lastPlayedStageID", self.lastPlayedStageID);
    field("winCoinsUnpaid", self.winCoinsUnpaid);
  }
};

/// A count below 0 reads as 0.
void ReadValue(JsonValue json, UserStageProgressData& data);

class UserStageProgress : public UserSaveManager<UserStageProgressData> {
 public:
  static UserStageProgress& Instance();
  std::string_view GetKey() const override { return "USER_STAGE_PROGRESS"; }
  bool IsBackedUp() const override { return true; }
  /// Also backs up to the cloud. While a win's coins are unpaid it stores the inventory too, which holds them.
  void Save() override;

  /// Made on first read, together with the records of the stages before it.
  static StageSaveData& GetStageSave(int stageNumber);
  static StageSaveData& GetStageSave(const StageData& stage);

  /// These two leave the save to the caller. A win's coins are unpaid from here on.
  static void CompleteStage(int stageNumber);
  static void OnLoseStage(int stageNumber);
  /// The win screen has credited the last win's coins; saves. It holds a `PreferenceBatch` around the credit and this.
  static void OnWinCoinsPaid();
  /// At launch, and when a won stage is left before its screen: pays the base coins of a win whose screen never
  /// credited them (the game was killed on it), with the mark that they are paid, in one commit. The bonus of an
  /// advertisement is not owed.
  static void PayUnpaidWinCoins();

  /// True until the first win or loss.
  static bool IsNewData();
};

}  // namespace shelfwise
