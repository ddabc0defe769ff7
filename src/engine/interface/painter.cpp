/*
 * Cuts rectangles to shape and appends them to a `QuadList` as world-space quads. `style`, `ramp`
 * and `keepInside` are read anew by `Quad`, so they must be set before the call they are meant for
 * and stay in force until changed.
 */
#include "engine/interface/painter.h"

#include <algorithm>

#include "engine/graphics/particle_system.h"

namespace shelfwise {
namespace {

/// A rectangle, which gains at most one corner from each cut.
struct Polygon {
  // Four corners and two cuts make at most six.
  std::array<Vec2, 8> corners;
  int count = 0;
};

Polygon Cut(const Polygon& polygon, const Painter::HalfPlane& side) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i];
    const Vec2 to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = side.Depth(from);
    const float toDepth = side.Depth(to);
    if (fromDepth >= 0) kept.corners.at(kept.count++) = from;
    // The edge crosses the line: depths of 3 and -1 put the new corner 3/4 of the way along. A
    // corner exactly on the line gives a product of 0, so it is kept above but not added twice.
    if (fromDepth * toDepth < 0) kept.corners.at(kept.count++) = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
  }
  return kept;
}

}  // namespace

Color Painter::Ramp::At(Vec2 point) const {
  const Vec2 span = to - from;
  // `from` and `to` must differ, since the squared length of the span is the divisor.
  return fromColor +
         (toColor - fromColor) * glm::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.0F, 1.0F);
}

void Painter::Quad(const Rect& rect, const TextureRegion& region, Color color) {
  if (rect.IsEmpty()) return;
  Polygon shape{{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, 4};
  for (const auto& side : keepInside) {
    if (side) shape = Cut(shape, *side);
  }

  color = color * shade;
  const std::uint32_t packed = color.Packed();
  const auto vertex = [&](int index) {
    const Vec2 point = shape.corners[std::min(index, shape.count - 1)];
    // Measured against the uncut rectangle, so a cut crops the picture and does not squeeze it.
    return QuadVertex{toWorld[0] * point.x + toWorld[1] * point.y + toWorld[3],
                      region.At((point - rect.min) / rect.Size()), ramp ? (color * ramp->At(point)).Packed() : packed};
  };
  style.texture = region.texture;
  // A fan around corner 0. Five corners give 0-1-2-3 and 0-3-4-4, where the clamped index folds
  // the last quad into a triangle; a shape cut away entirely gives none.
  for (int i = 1; i + 1 < shape.count; i += 2) list.Add(style, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
}

void Painter::Particles(const ParticleSystem& particles, Color color) {
  particles.Draw(list, {toWorld, pixelsPerUnit, color * shade, style});
}

}  // namespace shelfwise
