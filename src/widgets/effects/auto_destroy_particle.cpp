/*
 * Finds and plays the emitter on enable, then raises `onDespawn` and destroys the object once the
 * game time has passed the emitter's duration.
 */
#include "widgets/effects/auto_destroy_particle.h"

#include "engine/clock.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene_object.h"

namespace shelfwise {

void AutoDestroyParticle::OnEnable() {
  if (!particleSystem) particleSystem = Object().GetInChildren<ParticleEmitter>();
  if (particleSystem) particleSystem->Play();
  // Without an emitter the duration is 0, so the object goes as soon as game time moves on.
  despawnTime = Clock::GameTime() + (particleSystem ? particleSystem->Duration() : 0);
  checking = true;
}

void AutoDestroyParticle::Update() {
  if (!checking || Clock::GameTime() <= despawnTime) return;
  checking = false;
  onDespawn.Raise();
  Object().Destroy();
}

}  // namespace shelfwise
