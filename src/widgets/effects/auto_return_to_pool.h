/// Plays a pooled particle effect and puts it back when it is over.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class ParticleEmitter;

class AutoReturnToPool : public Component {
 public:
  /// Left empty, the first one on or below the object.
  Ref<ParticleEmitter> particleSystem;
  Signal<> onDespawn;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool checking = false;
};

}  // namespace shelfwise
