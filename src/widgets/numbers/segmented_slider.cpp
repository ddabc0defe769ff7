/*
 * Throws away the old marks and makes new ones each time the maximum is set.
 */
#include "widgets/numbers/segmented_slider.h"

namespace shelfwise {

void SegmentedSlider::SetMaxValue(float max) {
  Slider::SetMaxValue(max);
  for (const Ref<SceneObject>& divider : _createdDividers) {
    if (divider) divider->Destroy();
  }
  _createdDividers.clear();
  if (!_divider) return;

  const float segmentWidth = Transform().Size().x / max;
  // A maximum of 4 on a bar 200 wide puts marks at 50, 100 and 150. The ends get none, so a
  // maximum of 1 or less makes no mark.
  for (int i = 1; static_cast<float>(i) < max; ++i) {
    auto& divider = _divider.Instantiate<RectTransform>(&fillRect->Object());
    divider.Object().SetActive(true);
    divider.SetAnchoredPosition({static_cast<float>(i) * segmentWidth, divider.AnchoredPosition().y});
    _createdDividers.emplace_back(divider.Object());
  }
}

}  // namespace shelfwise
