/// The punch and flash of a counter's icon when a coin lands.
#pragma once

#include "engine/component.h"
#include "engine/curve.h"

namespace shelfwise {

class Image;

class CurrencyIconPunchScale : public Component {
 public:
  float _startScale = 1;
  Curve _animCurve{{0, 0}, {0.3F, 1}, {1, 0}};
  float _animDuration = 0.15F;
  /// Optional.
  Ref<Image> _iconFlashOverlay;
  float _scaleMin = 1;
  float _scaleMax = 1.1F;

  /// Starts over.
  void AnimScale();

 protected:
  void Update() override;

 private:
  void Apply(float scale, float flash);

  bool _animating = false;
  float _animTimer = 0;
};

}  // namespace shelfwise
