/*
 * Ties a particle system to the life of its scene object: enabling may start it, updates advance
 * it, and disabling removes its particles at once. Drawing takes two steps: `Submit` puts the
 * emitter in the queue, which later calls `Draw` for the quads.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/clock.h"
#include "engine/graphics/render_queue.h"
#include "engine/interface/canvas_particles.h"
#include "engine/resources.h"
#include "engine/run_local.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

const RunLocal<std::uint32_t> playCount;

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view recipePath) {
  if (!recipePath.empty()) SetRecipe(Resources::Load<ParticleRecipe>(recipePath));
}

// The counter is shared by the emitters and raised before use, so successive plays get different
// seeds.
void ParticleEmitter::Play() { particles.Play(++*playCount); }

void ParticleEmitter::OnEnable() {
  QuadRenderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  QuadRenderer::OnDisable();
  Clear();
}

void ParticleEmitter::Update() {
  if (IsPlaying()) particles.Advance(realTime ? std::min(Clock::RealDelta(), Clock::kMaxDelta) : Clock::Delta());
}

void ParticleEmitter::Submit(RenderQueue& queue) const {
  if (particles.Count() > 0 && !Object().Get<CanvasParticles>()) queue.AddQuads(*this);
}

void ParticleEmitter::Draw(QuadList& list, float pixelsPerUnit) const {
  particles.Draw(list, {Object().WorldMatrix(), pixelsPerUnit, color, {.sortOrder = BatchOrder()}});
}

}  // namespace shelfwise
