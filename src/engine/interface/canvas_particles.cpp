/*
 * Paints the particles of the emitter on the same object, in both colours multiplied; without an
 * emitter it draws nothing.
 */
#include "engine/interface/canvas_particles.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/interface/painter.h"
#include "engine/scene_object.h"

namespace shelfwise {

void CanvasParticles::Draw(Painter& painter) {
  if (const auto* emitter = Object().Get<ParticleEmitter>())
    painter.Particles(emitter->Particles(), emitter->color * Tint());
}

}  // namespace shelfwise
