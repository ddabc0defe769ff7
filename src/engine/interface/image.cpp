/*
 * Draws a picture or plain rectangle through the painter, in steps that narrow down. `Draw`
 * settles the area, blend and gradient; a partial fill or the shine then sets half planes to clip
 * by, and `DrawPicture` picks the plain, tiled, sliced or single-quad way. The steps pass their
 * choices on through the painter's state, so what is set there must come before the quads it
 * should affect.
 */
#include "engine/interface/image.h"

#include "engine/graphics/atlas.h"
#include "engine/interface/painter.h"

namespace shelfwise {
namespace {

/// In square units. Filling this much more cheaply is worth a draw call of its own.
constexpr float kLargeArea = 500'000;
// In units; it bounds how many quads a tiny picture can ask for.
constexpr float kSmallestTile = 8;

// Nearly of length 1, so that dot products with it measure units.
constexpr Vec2 kShineDirection{0.94F, -0.34F};
constexpr float kShineHalfWidth = 0.16F;  // Of the way it travels.
constexpr float kShineStrength = 0.5F;

/// Where the three slices of one axis begin and end, on the screen and in the picture.
struct Slices {
  std::array<float, 4> edges;
  std::array<float, 4> fractions;
};

Slices SliceAxis(float min, float max, float lowBorder, float highBorder, float pictureLength, float scale) {
  // Borders of 30 and 30 on a length of 40 shrink to 20 each, which leaves the middle slice empty
  // rather than letting the corners overlap.
  if (lowBorder + highBorder > 0) scale = std::min(scale, (max - min) / (lowBorder + highBorder));
  return {{min, min + lowBorder * scale, max - highBorder * scale, max},
          {0, lowBorder / pictureLength, 1 - highBorder / pictureLength, 1}};
}

}  // namespace

void Image::Draw(Painter& painter) {
  if (fillAmount == 0 || (!picture && !plainWhenEmpty)) return;
  const Rect area = Area();
  if (area.IsEmpty()) return;
  if (additive) painter.style.blend = Blend::Additive;
  if (gradient.top != kWhite || gradient.bottom != kWhite) {
    painter.ramp = Painter::Ramp{{0, area.min.y}, {0, area.max.y}, gradient.bottom, gradient.top};
  }
  if (fillAmount < 1) return DrawFilled(painter, area);
  DrawPicture(painter, area);
  // Last, as it replaces the blend, the ramp and the clipping. A partly filled image returns above
  // and shows no shine.
  if (shine) DrawShine(painter, area);
}

Rect Image::Area() const {
  const Rect& bounds = Transform().LocalRect();
  if (fit != Fit::Contain || !picture) return bounds;
  const Vec2 scale = bounds.Size() / picture.Size();
  // The smaller scale fits both ways: a square picture of 100 in bounds of 200 by 100 stays 100
  // wide, centred.
  return Rect::Around(bounds.Center(), picture.Size() * std::min(scale.x, scale.y));
}

void Image::DrawFilled(Painter& painter, const Rect& area) const {
  using Side = Painter::HalfPlane;
  if (fillMethod != FillMethod::Radial) {
    const Vec2 back = fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
    // A half plane keeps the side its direction points to. With 0.25 of an area from x = 0 to 200,
    // all left of 50 stays.
    painter.keepInside = {Side{back, glm::mix(area.min, area.max, fillAmount)}};
    return DrawPicture(painter, area);
  }

  // A sector of up to half a turn lies between two lines, so each half is drawn by itself.
  const auto clockwiseOf = [](float turn) { return Vec2(std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)); };
  for (const float start : {0.0F, 0.5F}) {
    if (fillAmount <= start) break;
    painter.keepInside = {Side{clockwiseOf(start), area.Center()}};
    // At 0.25, the right half meets the upper half in the top right quarter. At 0.75 the right
    // half is drawn whole, and then the lower left quarter.
    if (fillAmount < start + 0.5F) painter.keepInside[1] = Side{-clockwiseOf(fillAmount), area.Center()};
    DrawPicture(painter, area);
  }
}

/// Adds the picture to itself along a slanted band, so that the light keeps to the picture's shape.
void Image::DrawShine(Painter& painter, const Rect& area) const {
  const float way = glm::dot(area.Size(), glm::abs(kShineDirection));
  const float halfWidth = way * kShineHalfWidth;
  // At 0 and 1 the band lies just outside opposite corners, so the light enters and leaves without
  // a jump; at 0.5 it is centred.
  const Vec2 middle = area.Center() + kShineDirection * (*shine - 0.5F) * (way + 2 * halfWidth);
  painter.style.blend = Blend::Additive;
  // A ramp has two ends, so the band is drawn as two halves, each fading from the middle to its
  // edge.
  for (const Vec2& outward : {kShineDirection, -kShineDirection}) {
    const Vec2 edge = middle + outward * halfWidth;
    painter.keepInside = {Painter::HalfPlane{outward, middle}, Painter::HalfPlane{-outward, edge}};
    painter.ramp = Painter::Ramp{middle, edge, kWhite.WithAlpha(kShineStrength), kWhite.WithAlpha(0)};
    DrawPicture(painter, area);
  }
}

void Image::DrawPicture(Painter& painter, const Rect& area) const {
  if (!picture) return DrawPlain(painter, area);
  if (fit == Fit::Tile) return DrawTiled(painter, area);
  if (fit == Fit::Stretch && picture.Borders() != Insets{}) return DrawSliced(painter, area);
  const Vec2 scale = area.Size() / picture.Size();
  // The larger scale gives enough pixels for the axis that is stretched more.
  const TextureRegion region = picture.Rasterize(std::max(scale.x, scale.y) * sharpness * painter.PixelsPerUnit());
  if (region.texture) painter.Quad(area, region, Tint());
}

void Image::DrawPlain(Painter& painter, const Rect& area) const {
  // Small areas use the shared atlas, so they can batch with other pictures from it. One of 1000
  // by 500 already counts as large.
  if (area.Width() * area.Height() < kLargeArea) return painter.Quad(area, Atlas::Shared().Solid(), Tint());
  // Blending may be skipped only if nothing behind can show through, so each alpha that enters the
  // colour must be 1. An additive image keeps its blend.
  const bool opaque = painter.Alpha() == 1 && Alpha() == 1 && gradient.top.a == 1 && gradient.bottom.a == 1;
  if (opaque && painter.style.blend == Blend::Alpha) painter.style.blend = Blend::Opaque;
  painter.Quad(area, {}, Tint());
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
  const Insets borders = picture.Borders();
  const Vec2 size = picture.Size();
  // With borders at the sides alone the height sets the scale: a picture 50 high in an area of 80
  // is scaled by 1.6.
  const bool followsHeight = borders.Total().y == 0;
  float scale = followsHeight ? area.Height() / size.y : pictureScale;
  const TextureRegion region = picture.Rasterize(scale * sharpness * painter.PixelsPerUnit());
  if (!region.texture) return;
  // One scale for both axes keeps the corners in shape. Without side borders the width's quotient
  // is infinite and `min` passes over it.
  if (!followsHeight) scale = std::min({scale, area.Width() / borders.Total().x, area.Height() / borders.Total().y});

  const Slices across = SliceAxis(area.min.x, area.max.x, borders.left, borders.right, size.x, scale);
  const Slices up = SliceAxis(area.min.y, area.max.y, borders.bottom, borders.top, size.y, scale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{across.edges[x], up.edges[y]}, {across.edges[x + 1], up.edges[y + 1]}};
      // The fractions go through `At` because the picture may be just a part of its texture.
      const TextureRegion part{region.texture, region.At({across.fractions[x], up.fractions[y]}),
                               region.At({across.fractions[x + 1], up.fractions[y + 1]})};
      painter.Quad(slice, part, Tint());
    }
  }
}

void Image::DrawTiled(Painter& painter, const Rect& area) const {
  const TextureRegion region = picture.Rasterize(pictureScale * sharpness * painter.PixelsPerUnit());
  if (!region.texture) return;
  const Vec2 tile = glm::max(picture.Size() * pictureScale, Vec2(kSmallestTile));
  // Rounded up, so a width of 100 with tiles of 30 takes 4 columns, the last showing 10 units.
  const glm::ivec2 count = glm::ceil(area.Size() / tile);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect whole{area.min + tile * Vec2(x, y), area.min + tile * Vec2(x + 1, y + 1)};
      const Rect shown = whole.Intersection(area);
      // Tiles start at the bottom left, so only their top and right can be cut; the picture is cut
      // by the same share and not squeezed.
      painter.Quad(shown, {region.texture, region.bottomLeft, region.At(shown.Size() / tile)}, Tint());
    }
  }
}

}  // namespace shelfwise
