/// The base of the steps that animate one object on the tutorial overlay, in game time.
#pragma once

#include <optional>

#include "engine/scene_object.h"
#include "engine/tween.h"
#include "tutorials/step_system/step_base.h"

namespace shelfwise {

class AnimatedStep : public StepBase {
 public:
  void InitStep() override;
  bool Start() override;
  void Stop() override;
  void Play() override { SetPaused(false); }
  void Pause() override { SetPaused(true); }
  bool Kill() override;

  /// The hand or the cut-out; null until the step is registered.
  SceneObject* Visual() const { return visual.Get(); }

 protected:
  virtual SceneObject& CreateVisual() = 0;
  /// Gets the visual ready to play.
  virtual void DOAction() = 0;
  /// Shows the visual as it is that long after the start. False once nothing more will change.
  virtual bool Pose(float seconds) = 0;
  virtual void Reset();
  /// By the ease if one is set, else by the curve, else evenly.
  float Eased(float progress) const;

  std::optional<Ease> ease;
  std::optional<Curve> easeCurve;

 private:
  Task<> Animate();
  void SetPaused(bool value);

  Ref<SceneObject> visual;
  TaskHandle sequence;
  bool paused = false;
};

}  // namespace shelfwise
