/// Counts moves and, on a stage that limits them, raises `OutOfMove`.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Text;
struct StageObjective;

/// Its object starts inactive, and is active on a stage with a move limit.
class MoveCounter : public Component {
 public:
  /// Both are optional. The group starts inactive, and is shown along with the counter.
  Ref<SceneObject> objectiveDisplayGroup;
  Ref<Text> moveLeftText;

  void Setup(const StageObjective& objective);
  void OnRevive();

  /// Whether the stage limits the moves.
  bool Enabled() const;
  int Moves() const { return _moves; }
  void SetMoves(int moves);
  int AllowedMoveNumber() const { return _allowedMoveNumber; }
  int MovesLeft() const;
  bool OutOfMove() const { return _moves >= _allowedMoveNumber; }

 private:
  int _moves = 0;
  bool _outOfMove = false;
  int _allowedMoveNumber = 0;
};

}  // namespace shelfwise
