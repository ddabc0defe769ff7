/// What a `Graphic` draws with: turns rectangles of its own space into quads.
#pragma once

#include <array>
#include <optional>

#include "engine/color.h"
#include "engine/graphics/quad_list.h"
#include "engine/graphics/texture_region.h"

namespace shelfwise {

class ParticleSystem;

class Painter {
 public:
  /// The side of a line that `normal` points to.
  struct HalfPlane {
    Vec2 normal;
    Vec2 through;
    float Depth(Vec2 point) const { return glm::dot(normal, point - through); }
  };

  /// A colour that changes evenly from one point to another.
  struct Ramp {
    Vec2 from;
    Vec2 to;
    Color fromColor;
    Color toColor;
    Color At(Vec2 point) const;
  };

  /// `shade` multiplies every colour.
  Painter(QuadList& list, const QuadStyle& style, const Mat4& toWorld, Color shade, float pixelsPerUnit)
      : style(style), list(list), toWorld(toWorld), shade(shade), pixelsPerUnit(pixelsPerUnit) {}

  float PixelsPerUnit() const { return pixelsPerUnit; }
  float Alpha() const { return shade.a; }
  void Quad(const Rect& rect, const TextureRegion& region, Color color);
  void Particles(const ParticleSystem& particles, Color color);

  // These hold for the quads that follow.
  QuadStyle style;
  std::optional<Ramp> ramp;
  std::array<std::optional<HalfPlane>, 2> keepInside;

 private:
  QuadList& list;
  Mat4 toWorld;
  Color shade;
  float pixelsPerUnit;
};

}  // namespace shelfwise
