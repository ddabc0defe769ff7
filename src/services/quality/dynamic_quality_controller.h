/// Measures the frame rate during play and lowers the graphics quality when the device cannot keep up.
#pragma once

#include <vector>

#include "engine/component.h"
#include "services/quality/fps_tracker.h"
#include "services/quality/quality_level.h"

namespace shelfwise {

/// Each pass lowers the level by one step at most. Losing the focus ends the calibration, whose figures would be wrong.
class DynamicQualityController : public Component {
 public:
  /// Real seconds before each measurement, and of each.
  float delay = 2;
  float calibrationDuration = 5;
  int defaultTargetFps = 25;
  int attempts = 2;
  /// Each gives the target from its level up.
  std::vector<QualityMemoryThreshold> thresholds;
  /// Added to the same object when there is none.
  Ref<FpsTracker> fpsTracker;

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;

 private:
  Task<> Calibrate();
  int TargetFps() const;

  TaskHandle calibration;
};

}  // namespace shelfwise
