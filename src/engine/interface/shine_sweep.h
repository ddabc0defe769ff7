/// Sweeps a band of light across the `Image` of its object, in real time.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Image;

/// Starts over whenever it is enabled.
class ShineSweep : public Component {
 public:
  float initialPlayDelay = 0;
  float duration = 0.7F;
  bool loop = true;
  float loopDelay = 2;

  /// Starts over, with the initial delay.
  void Play();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Ref<Image> image;
  float elapsed = 0;
};

}  // namespace shelfwise
