/// Base of the components that live on an interface rectangle.
#pragma once

#include "engine/interface/rect_transform.h"

namespace shelfwise {

class InterfaceElement : public Component {
 public:
  RectTransform& Transform() const { return *transform; }

 protected:
  /// An override calls this first.
  void OnAdded() override { transform = &Object().GetOrAdd<RectTransform>(); }

 private:
  RectTransform* transform = nullptr;
};

}  // namespace shelfwise
