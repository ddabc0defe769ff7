/// Counts play time and, on a timed stage, raises `OutOfTime` at the deadline.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Text;
struct GameEvent;
struct StageObjective;

class GameClock : public Component {
 public:
  /// Both are optional. The group starts inactive, and is shown on a timed stage.
  Ref<SceneObject> objectiveDisplayGroup;
  Ref<Text> clockText;
  bool PausedForTutorial = false;

  void SetupObjective(const StageObjective& objective);
  /// Does nothing on a stage with no time limit.
  void AddBonusTimeLimit(float seconds);
  /// Gives a new minute from now.
  void OnRevive();

  bool HasTimeLimit() const { return _mustWinBeforeTime > 0; }
  /// The play time, which advances in half seconds.
  float TimerStageSec() const { return _timerStageSec; }
  void SetTimerStageSec(float seconds) { _timerStageSec = seconds; }
  /// The deadline, in play time.
  float MustWinBeforeTime() const { return _mustWinBeforeTime; }
  void SetMustWinBeforeTime(float seconds);
  float TimeLeft() const { return _mustWinBeforeTime - _timerStageSec; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static constexpr float _checkInterval = 0.5F;

  void OnGameEvent(const GameEvent& event);
  void CheckDeadline();
  void RefreshText();

  float _timerStageSec = 0;
  float _updateTimer = 0;
  float _mustWinBeforeTime = -1;
  bool _outOfTime = false;
  bool gameBegan = false;
};

}  // namespace shelfwise
