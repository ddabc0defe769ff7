/*
 * Replays the emitter at each enable and despawns the object once it stops playing, or at the
 * first update if there is none.
 */
#include "widgets/effects/auto_return_to_pool.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/object_pool.h"

namespace shelfwise {

void AutoReturnToPool::OnEnable() {
  if (!particleSystem) particleSystem = Object().GetInChildren<ParticleEmitter>();
  if (particleSystem) particleSystem->Play();
  // Set again at each enable, since a pooled object is reused.
  checking = true;
}

void AutoReturnToPool::Update() {
  if (!checking || (particleSystem && particleSystem->IsPlaying())) return;
  checking = false;
  onDespawn.Raise();
  ObjectPool::Despawn(Object());
}

}  // namespace shelfwise
