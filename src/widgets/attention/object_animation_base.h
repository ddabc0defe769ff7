/// The base of the animations that draw the eye to an object.
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace shelfwise {

struct ObjectAnimationSetting {
  float intensity = 1;
  float duration = 0;
};

/// It owns the object's pose while it plays, in game time: put it on a holder of a button, not on the button itself.
class ObjectAnimationBase : public Component {
 public:
  bool playIsEnable = true;
  bool loop = false;
  float loopDelay = 1;
  /// In real time.
  float startDelay = 0;

  /// From the start pose.
  void Play();

 protected:
  void OnEnable() override;
  void Start() override;
  /// Stores the start pose.
  virtual void Initialized() = 0;
  /// A kind gives one of these two.
  virtual Tween GetTweenerAnimation() { return {}; }
  virtual Sequence GetSequenceAnimation() { return {}; }
  /// Restores the start pose.
  virtual void SetupStart() = 0;
  void OnDisable() override;

 private:
  void EnsureInitialized();
  void PlayDelayed();

  bool initialized = false;
  Tween sequence;
  Tween delayStartTween;
};

}  // namespace shelfwise
