/// Base of what ends a drag when its finger lifts.
#pragma once

#include "engine/component.h"
#include "engine/touch/screen_query.h"

namespace shelfwise {

class DropMatchableReceiverSlot;
class SelectByFinger;
struct Finger;

class DropHandler : public Component {
 public:
  Ref<SelectByFinger> selectByFinger;
  /// Finds the receiver slots.
  shelfwise::ScreenQuery ScreenQuery;

  void Initialize();
  /// Heeds only the finger that holds the selection.
  void OnFingerUp(const Finger& finger);
  /// A finger that was taken away, or lifted outside the screen, drops on nothing.
  void SelectScreenPosition(const Finger& finger, Vec2 screenPoint);

 protected:
  void Start() override { Initialize(); }
  /// Offers what is held to the slot, if there is one, and returns it when it is not taken.
  virtual Task<> Drop(Ref<DropMatchableReceiverSlot> slot) = 0;
};

}  // namespace shelfwise
