/// Enables a clip player after a delay.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class ClipPlayer;

class DelayAnimation : public Component {
 public:
  float _delayDuration = 1;
  Ref<ClipPlayer> _animator;
  bool _unscaledTime = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  double Now() const;

  double _timeEnableAnim = 0;
};

}  // namespace shelfwise
