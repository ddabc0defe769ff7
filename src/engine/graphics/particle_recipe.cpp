/*
 * Builds a recipe from JSON, layer by layer, and works out how long one play can last. Absent
 * layer members keep the defaults of `ParticleLayer`, while malformed ones throw, so a caller
 * never receives a half-read recipe. The checks here matter to `ParticleSystem`, which relies on
 * them without testing again.
 */
#include "engine/graphics/particle_recipe.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/graphics/json_values.h"

namespace shelfwise {
namespace {

std::vector<Color> ReadColors(const Json& layer, const char* key) {
  std::vector<Color> colors;
  for (const Json& color : layer.value(key, Json::array())) colors.push_back(ColorFromJson(color));
  // An empty list would break the choice of a particle's colour, which takes an index modulo the
  // size.
  if (colors.empty()) colors.push_back(kWhite);
  return colors;
}

ParticleLayer ReadLayer(const Json& json) {
  ParticleLayer layer;
  // The field's present value is the fallback, so the defaults live in the struct alone.
  const auto read = [&json](const char* key, auto& field) { field = json.value(key, field); };
  const auto readPair = [&json](const char* key, Vec2& field) { field = PairFromJson(json, key, field); };
  layer.picture = Picture::Load(json.value("picture", ""));
  read("additive", layer.additive);
  read("delay", layer.delay);
  read("burst", layer.burst);
  read("rate", layer.rate);
  read("duration", layer.duration);
  readPair("lifetime", layer.lifetime);
  readPair("offset", layer.offset);
  readPair("area", layer.area);
  readPair("radius", layer.radius);
  readPair("direction", layer.direction);
  readPair("speed", layer.speed);
  read("gravity", layer.gravity);
  read("drag", layer.drag);
  readPair("size", layer.size);
  readPair("angle", layer.angle);
  readPair("spin", layer.spin);
  readPair("flutter", layer.flutter);
  read("alongVelocity", layer.alongVelocity);
  read("sizeOverLife", layer.sizeOverLife);
  layer.colors = ReadColors(json, "colors");
  layer.colorOverLife = ReadColors(json, "colorOverLife");

  if (layer.sizeOverLife.empty()) throw std::invalid_argument("sizeOverLife is empty");
  // Ages are divided by the lifetime, and `Duration` counts on `y` being the longest: [0.5, 2]
  // passes, [2, 0.5] throws.
  if (layer.lifetime.x <= 0 || layer.lifetime.y < layer.lifetime.x) {
    throw std::invalid_argument("a lifetime must be a rising range above 0");
  }
  return layer;
}

}  // namespace

ParticleRecipe ParticleRecipe::FromJson(const Json& json, std::string_view /*name*/) {
  ParticleRecipe recipe{.loop = json.value("loop", false)};
  for (const Json& layer : json.at("layers")) recipe.layers.push_back(ReadLayer(layer));
  return recipe;
}

float ParticleRecipe::Duration() const {
  float longest = 0;
  for (const ParticleLayer& layer : layers) {
    // A particle emitted at the very end may live longest: delay 1, duration 2 and lifetimes up to
    // 3 give 6 seconds.
    longest = std::max(longest, layer.delay + layer.duration + layer.lifetime.y);
  }
  return longest;
}

}  // namespace shelfwise
