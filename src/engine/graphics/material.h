/// How the surface of a mesh looks. A plain value: changing a copy changes no other object.
///
/// As a resource its members are named as the fields, with colours as "#rrggbb" and the picture as its path.
#pragma once

#include <optional>
#include <string_view>

#include "engine/color.h"
#include "engine/graphics/picture.h"
#include "engine/json.h"
#include "engine/math.h"

namespace shelfwise {

/// The colours of a material that one object can override.
enum class ShaderProperty { Color, SpecularColor };

/// "_Color" or "_SpecularColor". Throws `std::invalid_argument` for any other name.
ShaderProperty ShaderPropertyId(std::string_view name);

struct Material {
  Color color = kWhite;          ///< Multiplies the mesh's own colours and the picture.
  Color specularColor = kWhite;  ///< Multiplies the highlight and the rim.
  Picture picture;               ///< Drawn at its own size in pixels, so keep that modest.
  Vec2 tiling{1};                ///< How often the picture repeats.
  bool lit = true;
  bool transparent = false;  ///< Alpha counts only when this is set.
  bool vertexColors = true;  ///< False draws the bare shape in `color`.

  /// Throws a `std::exception` when the material is malformed.
  static Material FromJson(const Json& json, std::string_view name);

  Color GetColor(ShaderProperty property) const { return property == ShaderProperty::Color ? color : specularColor; }
  /// The picture's pixels, kept for the run; null when there is no picture.
  const Texture* MainTexture() const;
  bool operator==(const Material&) const = default;
};

/// Colours that one object shows in place of its material's. They cost no extra draw call.
class MaterialPropertyBlock {
 public:
  std::optional<Color> GetColor(ShaderProperty property) const {
    return property == ShaderProperty::Color ? color : specularColor;
  }
  void SetColor(ShaderProperty property, Color value) {
    (property == ShaderProperty::Color ? color : specularColor) = value;
  }

 private:
  std::optional<Color> color;
  std::optional<Color> specularColor;
};

}  // namespace shelfwise
