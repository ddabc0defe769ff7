/*
 * Fills in, classifies and prints the record of an attempt. The controller creates it at the
 * start, updates it through the attempt and hands the same object to the result screens.
 */
#include "board/controller/game_session_data.h"

#include "playerdata/inventory/items_id.h"

namespace shelfwise {

GameSessionData::GameSessionData(int stageNumber) : StageID(stageNumber) {
  // Listed with zero, so that a powerup which was not used still appears in the record.
  for (const char* id : {ItemsId::PU_Shuffle, ItemsId::PU_CloneSwap, ItemsId::PU_MatchWand, ItemsId::PU_Magnet,
                         ItemsId::PU_AddShelf, ItemsId::PU_MultiplyIncome}) {
    PowerupsUseCount[id] = 0;
  }
}

// The controller calls this only for running out of time or moves; a jammed board leads to the
// loss without it.
void GameSessionData::SetLoseReason(GameEvent::Type type) {
  switch (type) {
    case GameEvent::Type::OutOfPossibleMove:
      LoseReason = LoseReasonType::NoPossibleMove;
      break;
    case GameEvent::Type::OutOfTime:
      LoseReason = LoseReasonType::OutOfTime;
      break;
    case GameEvent::Type::OutOfMove:
      LoseReason = LoseReasonType::OutOfMove;
      break;
    default:
      LoseReason = LoseReasonType::NotSet;
  }
}

std::string GameSessionData::ToString() const {
  // The dashes are arguments too, so the numbers in the pattern must keep matching the list.
  return fmt::format("stageID:{0}.{1} moneyAcquired:{2}. isWin:{3}. {4} timePlayedSec:{5}", StageID, " - ",
                     MoneyAcquired, IsWin ? "True" : "False", " - ", TimePlayedSec);
}

}  // namespace shelfwise
