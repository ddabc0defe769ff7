/// A vector picture from the resources, turned into pixels only when and as large as it is drawn.
///
/// The source is an SVG of shapes and gradients (no text, filters, clips or `use`). Gradient coordinates must be
/// percentages or `userSpaceOnUse`. `data-slice="left top right bottom"` on the root gives the borders that keep
/// their shape when the picture is stretched.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/graphics/texture_region.h"
#include "engine/insets.h"

namespace shelfwise {

/// A cheap handle: copy it freely. The default one is empty.
class Picture {
 public:
  struct ColorSwap {
    Color from;
    Color to;
  };

  Picture() = default;
  /// "Icons/coin" is assets/Icons/coin.svg. Empty for an empty path, and (logged once) for a missing or bad file.
  static Picture Load(std::string_view path);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;

  const std::string& Path() const;
  Vec2 Size() const;
  Insets Borders() const;

  /// The same drawing with some of its colours, written there as lower-case "#rrggbb", replaced.
  Picture Recolored(std::span<const ColorSwap> swaps) const;

  /// The picture in the shared atlas, at least about `pixelsPerUnit` times its size. Good for this frame only:
  /// ask again at every drawing, which costs one look-up. Has no texture when the picture is empty.
  TextureRegion Rasterize(float pixelsPerUnit) const;
  /// Pixels of the caller's own, `width` wide, for a texture that repeats or goes on a mesh.
  Texture ToTexture(int width) const;

 private:
  struct Source;
  struct Library;
  explicit Picture(std::shared_ptr<const Source> source) : source(std::move(source)) {}

  std::shared_ptr<const Source> source;
};

}  // namespace shelfwise
