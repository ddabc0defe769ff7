/*
 * One routine, started with the component, alternates waiting, measuring and comparing, and asks
 * the quality controller for a lower level after a measurement below the target.
 */
#include "services/quality/dynamic_quality_controller.h"

#include "engine/scene_object.h"
#include "services/quality/graphic_quality_controller.h"

namespace shelfwise {

void DynamicQualityController::Start() {
  if (!fpsTracker) fpsTracker = Object().Add<FpsTracker>();
  calibration = StartRoutine(Calibrate());
}

Task<> DynamicQualityController::Calibrate() {
  // The body runs before the count is tested, so `attempts` of 2 gives two passes and 0 still
  // gives one.
  do {
    --attempts;
    co_await RealSeconds(delay);
    fpsTracker->BeginTracking();
    co_await RealSeconds(calibrationDuration);
    if (fpsTracker->EndTracking() < static_cast<float>(TargetFps())) {
      GraphicQualityController::DecreaseQuality(/*apply=*/true, /*applyExpensiveChanges=*/false);
    }
  } while (attempts > 0);
}

int DynamicQualityController::TargetFps() const {
  const QualityLevel level = GraphicQualityController::CurrentQualityLevel();
  const QualityMemoryThreshold* nearest = nullptr;
  // Picks the highest threshold not above the current level, whatever their order: with entries
  // for Low and High, Medium uses Low's target.
  for (const QualityMemoryThreshold& threshold : thresholds) {
    if (threshold.QualityLevel > level) continue;
    if (!nearest || threshold.QualityLevel > nearest->QualityLevel) nearest = &threshold;
  }
  return nearest ? nearest->TargetFps : defaultTargetFps;
}

void DynamicQualityController::OnApplicationFocus(bool focused) {
  if (focused || !calibration.IsRunning()) return;
  calibration.Cancel();
  fpsTracker->EndTracking();
}

}  // namespace shelfwise
