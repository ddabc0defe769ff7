/// The record of one attempt at a stage. Screens share it as a `std::shared_ptr<GameSessionData>`; it is never stored.
#pragma once

#include <string>
#include <string_view>

#include "board/events/game_event.h"
#include "toolkit/records/ordered_map.h"

namespace shelfwise {

struct GameSessionData {
  /// A loss for want of a possible move leaves `NotSet`.
  enum class LoseReasonType { NotSet, NoPossibleMove, OutOfTime, OutOfMove };

  explicit GameSessionData(int stageNumber = 0);

  /// As it was asked for, also when it is past the last authored stage.
  int StageID = 0;
  int MoneyAcquired = 0;
  /// The board never sets it.
  bool IsWin = false;
  /// As of the win or the latest loss.
  float TimePlayedSec = 0;
  int Score = 0;
  /// By powerup id. The time booster is listed only once it has been used.
  OrderedMap<int> PowerupsUseCount;
  int MoveCount = 0;
  int ReviveCount = 0;
  int HighestCombo = 0;
  LoseReasonType LoseReason = LoseReasonType::NotSet;

  void AddPowerupUse(std::string_view powerupId) { ++PowerupsUseCount[powerupId]; }
  /// From the event that ended the attempt; any other type means `NotSet`.
  void SetLoseReason(GameEvent::Type type);
  GameSessionData DeepCopy() const { return *this; }
  std::string ToString() const;
};

}  // namespace shelfwise
