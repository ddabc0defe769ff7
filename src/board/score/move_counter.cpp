/*
 * Keeps the number of moves made against an allowance that a revive can raise. Changes pass
 * through `SetMoves`, which stores the count, raises the event and redraws the text.
 */
#include "board/score/move_counter.h"

#include <algorithm>

#include "board/events/game_event.h"
#include "content/game_const.h"
#include "content/stage/stage_objective.h"
#include "engine/interface/text.h"

namespace shelfwise {

void MoveCounter::Setup(const StageObjective& objective) {
  // Must come before `SetMoves`, which stops after storing the count while the object is inactive.
  Object().SetActive(true);
  if (objectiveDisplayGroup) objectiveDisplayGroup->SetActive(true);
  _allowedMoveNumber = static_cast<int>(objective.floatValue);
  SetMoves(0);
}

void MoveCounter::OnRevive() {
  // Rearms the event, which `SetMoves` raises once per allowance: with 20 allowed, move 20 raises
  // it and move 21 does not.
  _outOfMove = false;
  _allowedMoveNumber += GameConst::MOVE_ADD_ON_REVIVE;
  SetMoves(_moves);
}

bool MoveCounter::Enabled() const { return Object().ActiveSelf(); }

// A quick player can slip in a move while the last allowed one is still clearing.
int MoveCounter::MovesLeft() const { return std::max(_allowedMoveNumber - _moves, 0); }

void MoveCounter::SetMoves(int moves) {
  _moves = moves;
  if (!Enabled()) return;
  if (OutOfMove() && !std::exchange(_outOfMove, true)) GameEvent::Trigger(GameEvent::Type::OutOfMove);
  if (moveLeftText) moveLeftText->SetText(std::to_string(MovesLeft()));
}

}  // namespace shelfwise
