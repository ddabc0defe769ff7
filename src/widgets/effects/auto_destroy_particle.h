/// Plays a particle effect and destroys its object when the effect's time is up.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class ParticleEmitter;

class AutoDestroyParticle : public Component {
 public:
  /// Left empty, the first one on or below the object.
  Ref<ParticleEmitter> particleSystem;
  Signal<> onDespawn;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  double despawnTime = 0;
  bool checking = false;
};

}  // namespace shelfwise
