/// Base of what is drawn in an interface rectangle. An object has at most one.
#pragma once

#include "engine/color.h"
#include "engine/interface/interface_element.h"

namespace shelfwise {

class Painter;

class Graphic : public InterfaceElement {
 public:
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  float Alpha() const { return tint.a; }
  void SetAlpha(float alpha) { tint.a = alpha; }

  /// Whether a touch stops here, however transparent it is. The touch goes to the nearest `PointerHandler` above.
  bool blocksTouches = false;
  /// A smaller graphic takes touches as if it were this large.
  Vec2 minimumTouchSize{0};
  /// Whether the `CutOut`s on the same root canvas make holes in it.
  bool acceptsCutOuts = false;

  virtual void Draw(Painter& painter) = 0;
  virtual void OnResized() {}

 protected:
  void OnAdded() override {
    InterfaceElement::OnAdded();
    Transform().elements.graphic = this;
  }

 private:
  Color tint = kWhite;
};

}  // namespace shelfwise
