/// The needle that swings over the win screen's multipliers.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

/// Angles are degrees from straight up, anticlockwise.
class SpinLucky : public Component {
 public:
  /// The multiplier for angles above this one.
  struct ResultAngle {
    float angle = 0;
    float value = 1;
  };
  enum class State { NotSet, Loop, Trigger };

  /// What turns.
  Ref<SceneObject> center;
  /// By ascending angle; at least one.
  std::vector<ResultAngle> resultAngles;
  float minAngle = -15;
  float maxAngle = 15;
  /// Degrees a second of game time.
  float m_speed = 30;
  /// Each frame while it swings, with the multiplier under it.
  Signal<float> onSpinChange;

  /// Stops it; `Result` is final from the next frame on.
  void OnClickSpin() { m_state = State::Trigger; }
  void ContinueLoopSpine() { m_state = State::Loop; }
  float Result() const { return result; }
  float ValueAt(float angle) const;

 protected:
  void Start() override { m_state = State::Loop; }
  void Update() override;

 private:
  float Angle() const;
  void Swing();

  float dir = 1;
  State m_state = State::NotSet;
  float result = 1;
};

}  // namespace shelfwise
