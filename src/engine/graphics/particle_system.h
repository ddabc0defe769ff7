/// The living particles of one effect, wherever it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/particle_recipe.h"
#include "engine/graphics/quad_list.h"

namespace shelfwise {

class ParticleSystem {
 public:
  /// Where and how the particles appear in a quad list.
  struct Placement {
    Mat4 transform{1};        ///< From the effect's own units to the list's.
    float pixelsPerUnit = 1;  ///< How large one of the effect's units is on the screen.
    Color tint = kWhite;
    QuadStyle style;
  };

  /// The recipe must outlive this, as a resource does. Removes the particles of the recipe before.
  void SetRecipe(const ParticleRecipe* value);
  /// Starts emitting from the beginning. The same seed gives the same particles.
  void Play(std::uint32_t seed);
  /// Emits no more; the particles in the air live on.
  void Stop() { emitting = false; }
  void Clear();
  /// True until the last particle is gone.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  float Duration() const { return recipe ? recipe->Duration() : 0; }
  int Count() const { return static_cast<int>(particles.size()); }

  void Advance(float seconds);
  void Draw(QuadList& list, const Placement& placement) const;

 private:
  struct Particle {
    const ParticleLayer* layer = nullptr;
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    Color color;
  };

  void Emit(float seconds);
  void Spawn(const ParticleLayer& layer);
  void DrawLayer(QuadList& list, const Placement& placement, const ParticleLayer& layer) const;
  float Between(Vec2 range);

  const ParticleRecipe* recipe = nullptr;
  std::vector<Particle> particles;
  std::vector<std::int64_t> emitted;  ///< By each layer since `Play`.
  double elapsed = 0;
  bool emitting = false;
  std::uint32_t chance = 0;  ///< Its own, so that decoration never changes the course of a game.
};

}  // namespace shelfwise
