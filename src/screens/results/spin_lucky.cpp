/*
 * Swings the needle between its two limits and keeps the multiplier under it, until a tap stops it
 * and the value is read a last time.
 */
#include "screens/results/spin_lucky.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/scene_object.h"

namespace shelfwise {

void SpinLucky::Update() {
  if (m_state == State::Loop) {
    Swing();
  } else if (m_state == State::Trigger) {
    // Read again, because `Swing` turned the needle after its own last reading.
    result = ValueAt(Angle());
    m_state = State::NotSet;
  }
}

void SpinLucky::Swing() {
  const float angle = Angle();
  result = ValueAt(angle);
  center->SetLocalEuler({0, 0, center->LocalEuler().z + m_speed * dir * Clock::Delta()});
  // Tests just the limit ahead. After an overshoot to 15.4 the needle turns back, and being still
  // above 15 in the next frame does not reverse it again.
  if (dir < 0 ? angle < minAngle : angle > maxAngle) dir = -dir;
  onSpinChange.Raise(result);
}

float SpinLucky::Angle() const {
  const Vec3 up = center->Rotation() * Vec3(0, 1, 0);
  return glm::degrees(std::atan2(-up.x, up.y));
}

float SpinLucky::ValueAt(float angle) const {
  float value = resultAngles.at(0).value;
  for (const ResultAngle& entry : resultAngles) {
    if (entry.angle < angle) value = entry.value;
  }
  return value;
}

}  // namespace shelfwise
