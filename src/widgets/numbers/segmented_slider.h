/// A bar with a mark between its whole values.
#pragma once

#include <vector>

#include "engine/interface/slider.h"
#include "engine/template.h"

namespace shelfwise {

/// Add one to an object and give it its looks with `ui::DressBar`.
class SegmentedSlider : public Slider {
 public:
  /// Of one mark, an image. It is made under `fillRect`, so anchor it to the left. Optional.
  Template _divider;

  /// The number of segments.
  void SetMaxValue(float max) override;

 private:
  std::vector<Ref<SceneObject>> _createdDividers;
};

}  // namespace shelfwise
