/// Lets a finger select its object, through a collider on or below it.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class SelectByFinger;
struct Finger;

/// It stays selected after the finger lifts: until `Deselect`, until it is disabled, or until its selector takes
/// another.
class Selectable : public Component {
 public:
  /// A listener may refuse by calling `Deselect`.
  Signal<SelectByFinger&> onSelected;
  Signal<SelectByFinger&> onDeselected;

  bool IsSelected() const { return static_cast<bool>(selector); }
  bool IsSelectedBy(const Finger& finger) const;
  void Deselect();

 protected:
  void OnDisable() override { Deselect(); }

 private:
  friend class SelectByFinger;
  Ref<SelectByFinger> selector;
};

}  // namespace shelfwise
