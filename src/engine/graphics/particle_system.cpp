/*
 * Simulates the particles of a recipe and turns them into quads. `Play` resets the clock and the
 * counts for each layer, `Advance` moves and removes particles before `Emit` adds the ones now
 * due, and `Draw` goes through the layers from back to front. Particles point into the recipe's
 * layers, so the recipe must stay in place while they live. Random values come from one counter
 * that `Play` seeds.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/picture_quad.h"

namespace shelfwise {
namespace {

constexpr std::size_t kMaxParticles = 2000;

// Blends the two values around `life`, which runs from 0 to 1: with three values, 0.75 gives place
// 1.5, half way between the second and the third. A single value is used throughout, as `after` is
// held at the last index.
template <typename T>
T OverLife(const std::vector<T>& values, float life) {
  const float place = life * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  const std::size_t after = std::min(before + 1, values.size() - 1);
  return values[before] + (values[after] - values[before]) * (place - static_cast<float>(before));
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::SetRecipe(const ParticleRecipe* value) {
  // The living particles point into the layers of the old recipe, so they must go before it is
  // replaced.
  Clear();
  recipe = value;
}

void ParticleSystem::Play(std::uint32_t seed) {
  if (!recipe) return;
  chance = seed;
  elapsed = 0;
  emitting = true;
  emitted.assign(recipe->layers.size(), 0);
  // Bursts without a delay appear at once instead of at the next `Advance`.
  Emit(0);
}

void ParticleSystem::Clear() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity.y -= particle.layer->gravity * seconds;
    // The exponential makes the damping independent of the frame rate: two half steps slow a
    // particle by the same factor as one whole step.
    particle.velocity *= std::exp(-particle.layer->drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  elapsed += seconds;
  // Decided anew each time: without a loop, emission goes on only while some layer is waiting or
  // running. A layer still in its delay has a negative `running`, which keeps it on.
  emitting = recipe->loop;
  for (std::size_t i = 0; i < recipe->layers.size(); ++i) {
    const ParticleLayer& layer = recipe->layers[i];
    const double running = elapsed - layer.delay;
    if (running < layer.duration) emitting = true;
    if (running < 0) continue;
    // A long step may pass the end of the layer; the limit keeps the total right. Rate 10 for 0.25
    // seconds gives 2 particles besides the burst.
    const double flowing = recipe->loop ? running : std::min<double>(running, layer.duration);
    const std::int64_t due = layer.burst + static_cast<std::int64_t>(flowing * layer.rate);
    for (; emitted[i] < due && particles.size() < kMaxParticles; ++emitted[i]) Spawn(layer);
    // Particles that found no room are counted as emitted, so they do not pour out later when room
    // appears.
    emitted[i] = due;
  }
}

void ParticleSystem::Spawn(const ParticleLayer& layer) {
  constexpr Vec2 kEitherSide{-0.5F, 0.5F};
  // Each `Between` uses up one number, so changing the order or count of these calls changes what
  // a seed produces.
  const Vec2 heading = Heading(Between(layer.direction));
  const Vec2 inArea{Between(kEitherSide), Between(kEitherSide)};
  // Rounding can lift the result to the upper end itself, hence the modulo where the colour is
  // picked.
  const auto color = static_cast<std::size_t>(Between({0, layer.colors.size()}));
  particles.push_back({.layer = &layer,
                       .position = layer.offset + inArea * layer.area + heading * Between(layer.radius),
                       .velocity = heading * Between(layer.speed),
                       .lifetime = Between(layer.lifetime),
                       .size = Between(layer.size),
                       .angle = Between(layer.angle),
                       .spin = Between(layer.spin),
                       .flutter = Between(layer.flutter),
                       .color = layer.colors[color % layer.colors.size()]});
}

float ParticleSystem::Between(Vec2 range) {
  // A counter, scrambled: neighbouring seeds give unrelated numbers.
  std::uint32_t bits = chance += 0x9E3779B9U;
  bits = (bits ^ bits >> 16) * 0x7FEB352DU;
  bits = (bits ^ bits >> 15) * 0x846CA68BU;
  constexpr int kKeptBits = 24;
  // The top 24 bits fit a float exactly and give a fraction from 0 to just below 1.
  return glm::mix(range.x, range.y, static_cast<float>(bits >> (32 - kKeptBits)) / (1 << kKeptBits));
}

void ParticleSystem::Draw(QuadList& list, const Placement& placement) const {
  if (particles.empty()) return;
  for (const ParticleLayer& layer : recipe->layers) DrawLayer(list, placement, layer);
}

void ParticleSystem::DrawLayer(QuadList& list, const Placement& placement, const ParticleLayer& layer) const {
  const Vec2 pictureSize = layer.picture ? layer.picture.Size() : Vec2(1);
  // The greatest width a particle of this layer can reach, so that one region is sharp enough for
  // all of them and they share a texture.
  const float widest = layer.size.y * *std::max_element(layer.sizeOverLife.begin(), layer.sizeOverLife.end());
  const TextureRegion region = layer.picture.Rasterize(widest * placement.pixelsPerUnit / pictureSize.x);
  QuadStyle style = placement.style;
  style.texture = region.texture;
  style.blend = layer.additive ? Blend::Additive : Blend::Alpha;

  for (const Particle& particle : particles) {
    if (particle.layer != &layer) continue;
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * OverLife(layer.sizeOverLife, life);
    // The cosine shows the picture tumbling: at one turn a second it is edge on after 0.25 seconds
    // and, with a negative height, upside down after 0.5.
    const float height = width * pictureSize.y / pictureSize.x * std::cos(2 * kPi * particle.flutter * particle.age);
    const float lead = layer.alongVelocity ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    const Vec2 right = Heading(particle.angle + lead);
    const Color color = particle.color * OverLife(layer.colorOverLife, life) * placement.tint;
    const Vec3 center = placement.transform * Vec4(particle.position, 0, 1);
    // The fourth component is 0 for directions, which must turn and scale with the emitter but not
    // shift with its position.
    const Vec3 across = placement.transform * Vec4(right * width, 0, 0);
    const Vec3 up = placement.transform * Vec4(Vec2(-right.y, right.x) * height, 0, 0);
    list.Add(style, PictureQuad(center, across, up, region, color));
  }
}

}  // namespace shelfwise
