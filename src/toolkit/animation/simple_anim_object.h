/// Runs all the show and hide animations of one object together.
#pragma once

#include <vector>

#include "toolkit/animation/simple_anim_base.h"

namespace shelfwise {

/// A callback runs once for each enabled animation, as that one ends: so never when all are disabled. With no
/// animation at all it runs at once, and an error is logged.
class SimpleAnimObject : public Component {
 public:
  void Show(bool immediately = false) { Show(nullptr, immediately); }
  void Show(Callback<> onEndShow, bool immediately = false);
  void Hide(bool immediately = false) { Hide(nullptr, immediately); }
  void Hide(Callback<> onEndHide, bool immediately = false);

  /// Whether the last call was a show.
  bool HasShown() const { return hasShown; }
  /// Of the first animation; raises `NullReferenceError` when there is none.
  float TimeDuration();
  /// Of every animation.
  void SetTimeDuration(float seconds);
  /// The first animation; null, and logged, when there is none.
  SimpleAnimBase* GetAnimBase();

 protected:
  void Awake() override { Anims(); }

 private:
  const std::vector<Ref<SimpleAnimBase>>& Anims();
  void Run(bool show, const Callback<>& onEnd, bool immediately);

  std::vector<Ref<SimpleAnimBase>> anims;
  bool gathered = false;
  bool hasShown = false;
};

}  // namespace shelfwise
