/// Makes its rectangle a soft, rounded hole in each `Graphic` of its root canvas that `acceptsCutOuts`.
#pragma once

#include <span>

#include "engine/graphics/quad_list.h"
#include "engine/interface/interface_element.h"

namespace shelfwise {

/// It follows its object's position and scale. The first `QuadStyle::kMaxHoles` on a canvas count.
class CutOut : public InterfaceElement {
 public:
  /// In units; a radius of half the size or more makes a circle or a pill.
  float radius = 60;
  float feather = 20;
  bool letsTouchesThrough = true;

  Hole OnScreen() const;
  /// Those that are live, in the order enabled.
  static std::span<const Ref<CutOut>> All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shelfwise
