/// Hides, from eye and finger, whatever of its object and children lies outside its rectangle. Screen canvases only.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class Mask : public InterfaceElement {
 protected:
  void OnAdded() override {
    InterfaceElement::OnAdded();
    Transform().elements.mask = this;
  }
};

}  // namespace shelfwise
