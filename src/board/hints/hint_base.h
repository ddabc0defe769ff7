/// Base of the hints: the timer that runs from the last move.
#pragma once

#include <vector>

#include "engine/component.h"

namespace shelfwise {

class GameSortManager;
class Shelf;
class StageSetup;
struct GameEvent;

class HintBase : public Component {
 public:
  /// Seconds of play without a move: watching an advertisement is not a pause for thought.
  float hintInterval = 10;
  bool PausedForTutorial = false;

  virtual void Setup(GameSortManager& manager);
  /// False when there is nothing to hint at.
  virtual bool Hint() = 0;
  virtual bool CacheHint() = 0;
  virtual void ResetCachedHint() = 0;
  virtual void StopHintAnim() {}
  virtual void SetNextHintTime();
  float HintInterval() const { return hintInterval; }

 protected:
  virtual void OnGameEvent(const GameEvent& event);
  void Update() override;
  /// As they are now: a shuffle replaces them.
  const std::vector<Ref<Shelf>>& Shelves() const;

  Ref<StageSetup> stageSetup;

 private:
  double timeShowHint = 0;
  bool gameBegan = false;
};

}  // namespace shelfwise
