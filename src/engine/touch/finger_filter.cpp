/*
 * Decides which fingers a gesture follows. The count and the average movement both go through
 * `Passes`, so they agree on the set.
 */
#include "engine/touch/finger_filter.h"

#include <algorithm>

namespace shelfwise {

void FingerFilter::AddFinger(const Finger& finger) {
  // Drops ids that no longer belong to a finger, and this finger's own id so that it is not listed
  // twice.
  std::erase_if(added, [&](int id) { return id == finger.id || !Input::FindFinger(id); });
  added.push_back(finger.id);
}

bool FingerFilter::Passes(const Finger& finger) const {
  if (std::find(added.begin(), added.end(), finger.id) != added.end()) return true;
  if (ignoreStartedOverInterface && finger.startedOverInterface) return false;
  return !requiredSelectable || requiredSelectable->IsSelectedBy(finger);
}

int FingerFilter::FingerCount() const {
  const auto fingers = Input::Fingers();
  return static_cast<int>(std::count_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return Passes(f); }));
}

Vec2 FingerFilter::ScreenDelta() const {
  Vec2 sum(0);
  for (const Finger& finger : Input::Fingers()) {
    if (Passes(finger)) sum += finger.Delta();
  }
  // The floor of 1 avoids dividing by zero when no finger passes; the sum is then zero too.
  return sum / static_cast<float>(std::max(FingerCount(), 1));
}

}  // namespace shelfwise
