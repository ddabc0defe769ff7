/// Plays a particle effect at its object. The particles move with the object.
#pragma once

#include <string_view>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"

namespace shelfwise {

/// Shows in the world; to show on a canvas, add a `CanvasParticles` beside it.
class ParticleEmitter : public QuadRenderer {
 public:
  /// `recipePath` names a `ParticleRecipe` in the resources. With none, or a bad one, nothing plays.
  explicit ParticleEmitter(std::string_view recipePath = {});

  bool playOnEnable = false;
  bool realTime = false;
  Color color = kWhite;

  void SetRecipe(const ParticleRecipe* recipe) { particles.SetRecipe(recipe); }
  /// From the start; particles of an earlier play live on.
  void Play();
  /// Emits no more; the particles in the air live on.
  void Stop() { particles.Stop(); }
  void Clear() { particles.Clear(); }
  /// True until the last particle is gone.
  bool IsPlaying() const { return particles.IsPlaying(); }
  /// Seconds from `Play` until the last particle is certainly gone.
  float Duration() const { return particles.Duration(); }
  const ParticleSystem& Particles() const { return particles; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Submit(RenderQueue& queue) const override;
  void Draw(QuadList& list, float pixelsPerUnit) const override;

  ParticleSystem particles;
};

}  // namespace shelfwise
