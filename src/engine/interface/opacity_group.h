/// Fades, or takes out of use, everything on and below its object.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class OpacityGroup : public InterfaceElement {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = glm::clamp(value, 0.0F, 1.0F); }

  /// False: touches still stop here, but no control hears them.
  bool interactable = true;
  /// False: touches pass through. A group that is merely transparent still stops them.
  bool blocksTouches = true;

 protected:
  void OnAdded() override {
    InterfaceElement::OnAdded();
    Transform().elements.group = this;
  }

 private:
  float alpha = 1;
};

}  // namespace shelfwise
