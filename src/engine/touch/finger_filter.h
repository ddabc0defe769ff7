/// Chooses the fingers that one object's gesture follows.
#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/touch/selectable.h"

namespace shelfwise {

class FingerFilter {
 public:
  bool ignoreStartedOverInterface = true;
  /// When set, only the finger that selected it passes, and only while it is selected.
  Ref<Selectable> requiredSelectable;

  /// A finger added by hand passes whatever the settings say, until it lifts or is removed.
  void AddFinger(const Finger& finger);
  void RemoveFinger(const Finger& finger) { std::erase(added, finger.id); }
  void RemoveAllFingers() { added.clear(); }

  bool Passes(const Finger& finger) const;
  /// These two count the fingers that lifted in this frame too.
  int FingerCount() const;
  /// The average movement in this frame, in pixels.
  Vec2 ScreenDelta() const;

 private:
  std::vector<int> added;
};

}  // namespace shelfwise
