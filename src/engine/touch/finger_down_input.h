/// Tells of each finger that touches the world rather than the interface. Disable it to turn touches off.
#pragma once

#include "engine/component.h"
#include "engine/input.h"

namespace shelfwise {

/// `input.onFinger.Subscribe(&selector, &SelectByFinger::SelectUnder)`.
class FingerDownInput : public Component {
 public:
  Signal<const Finger&> onFinger;

 protected:
  void Awake() override { Input::OnFingerDown().Subscribe(this, &FingerDownInput::OnFingerDown); }

 private:
  void OnFingerDown(const Finger& finger) const {
    if (IsLive() && !finger.startedOverInterface) onFinger.Raise(finger);
  }
};

}  // namespace shelfwise
