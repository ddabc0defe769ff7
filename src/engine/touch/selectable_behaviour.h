/// Base of a component that is told, while it is enabled, when the selectable on or above its object changes.
#pragma once

#include "engine/scene_object.h"
#include "engine/touch/selectable.h"

namespace shelfwise {

class SelectableBehaviour : public Component {
 public:
  Selectable* GetSelectable() const { return Object().GetInParents<Selectable>(); }

 protected:
  virtual void OnSelected(SelectByFinger& /*selector*/) {}
  virtual void OnDeselected(SelectByFinger& /*selector*/) {}

  /// Overrides must call these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Selectable> heard;
};

}  // namespace shelfwise
