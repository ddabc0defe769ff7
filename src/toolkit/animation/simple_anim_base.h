/// The base of the components that make an interface object appear and disappear.
#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/tween.h"

namespace shelfwise {

/// When an animation shows itself without being asked.
enum class TimeTriggerAnim { NotSet, OnEnable, OnStart };

/// With the defaults, the object is hidden on waking and plays its show when it starts; one that is driven by code
/// wants `triggerAnim` `NotSet`. A show or hide does not stop one that is still running.
class SimpleAnimBase : public Component {
 public:
  static constexpr float kDefaultDuration = 0.385F;

  Ease showEase = Ease::Unset;
  Ease hideEase = Ease::Unset;
  float timeDuration = kDefaultDuration;
  /// Before the show only.
  float timeDelay = 0;
  TimeTriggerAnim triggerAnim = TimeTriggerAnim::OnStart;
  bool hideOnAwake = true;
  bool ignoreTimeScale = false;
  /// Negative for `timeDuration`.
  float hideAnimDuration = -1;

  float TimeDuration() const { return timeDuration; }
  void SetTimeDuration(float seconds) { timeDuration = seconds; }
  float TimeDelay() const { return timeDelay; }
  void SetTimeDelay(float seconds) { timeDelay = seconds; }
  float HideAnimDuration() const { return hideAnimDuration >= 0 ? hideAnimDuration : timeDuration; }

  /// The last show's and hide's tweens; empty for a kind that has none.
  virtual Tween GetShowTweener() const { return {}; }
  virtual Tween GetHideTweener() const { return {}; }

  /// `immediately` jumps to the final state.
  void Show(bool immediately = false) { Show(nullptr, immediately); }
  void Show(Callback<> onEndShow, bool immediately = false);
  void Hide(bool immediately = false) { Hide(nullptr, immediately); }
  void Hide(Callback<> onEndHide, bool immediately = false);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// Once, before the first show or hide.
  virtual void Initialize() {}
  virtual void PlayShow(Callback<> onEnd, bool immediately) = 0;
  virtual void PlayHide(Callback<> onEnd, bool immediately) = 0;

 private:
  void EnsureInitialized();

  bool initialized = false;
};

}  // namespace shelfwise
