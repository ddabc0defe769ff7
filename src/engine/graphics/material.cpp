/*
 * Reads materials from JSON and makes the texture of a picture when it is first asked for.
 * Materials with equal pictures share one texture, whatever their other fields.
 */
#include "engine/graphics/material.h"

#include <fmt/format.h>

#include <list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/graphics/json_values.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

// A list, because `MainTexture` hands out pointers into it, and these must stay valid as more
// textures are added.
const RunLocal<std::list<std::pair<Picture, Texture>>> textures;

}  // namespace

ShaderProperty ShaderPropertyId(std::string_view name) {
  if (name == "_Color") return ShaderProperty::Color;
  if (name == "_SpecularColor") return ShaderProperty::SpecularColor;
  throw std::invalid_argument(fmt::format("Materials have no property {}", name));
}

Material Material::FromJson(const Json& json, std::string_view /*name*/) {
  // The check comes first because reading an absent key from a constant JSON object is undefined.
  // A colour that is present but malformed still throws.
  const auto readColor = [&json](const char* key) { return json.contains(key) ? ColorFromJson(json[key]) : kWhite; };
  return {.color = readColor("color"),
          .specularColor = readColor("specularColor"),
          .picture = Picture::Load(json.value("picture", "")),
          .tiling = PairFromJson(json, "tiling", Vec2(1)),
          .lit = json.value("lit", true),
          .transparent = json.value("transparent", false),
          .vertexColors = json.value("vertexColors", true)};
}

const Texture* Material::MainTexture() const {
  if (!picture) return nullptr;
  for (const auto& [source, texture] : *textures) {
    if (source == picture) return &texture;
  }
  Texture& texture = textures->emplace_back(picture, picture.ToTexture(static_cast<int>(picture.Size().x))).second;
  // Lets a `tiling` above 1 run past the edge of the picture.
  texture.repeats = true;
  return &texture;
}

}  // namespace shelfwise
