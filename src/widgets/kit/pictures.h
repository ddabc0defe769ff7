/// Pictures, surfaces and lights. None of them blocks touches, but for `Backdrop` and `Dimmer`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/interface/image.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/placement.h"

namespace shelfwise::ui {

struct PictureOptions {
  std::string name = "Picture";
  Color tint = kWhite;
  Vec2 size{260};
  Spot at;
};

enum class Surface {
  Well,   ///< Sunk into a cream card.
  Plate,  ///< White and raised: a row of a list, an entry of a shop.
  Tile,   ///< Chunky and glossy, in the tone.
  Frame,  ///< A popup's frame in the tone, with its cream card: for large panels.
  Dark,   ///< Translucent ink with round corners.
  Pill,   ///< Translucent ink with round ends: behind counters.
  Flat,   ///< White with round corners, to be tinted.
};

struct PanelOptions {
  std::string name = "Panel";
  Surface surface = Surface::Well;
  Tone tone = Tone::Violet;
  Vec2 size{kFill, 200};
  Spot at;
};

/// The picture at the path ("Icons/coin"), keeping its shape. With an empty path it shows nothing until it is given
/// one.
Image& Picture(Node parent, std::string_view path, const PictureOptions& options = {});
Image& Panel(Node parent, const PanelOptions& options = {});
/// Draws a surface behind the children of a row, column, grid or box, so that it grows with them.
Image& Background(Node piece, Surface surface, Tone tone = Tone::Violet);

/// A gradient that covers the parent.
Image& Backdrop(Node parent, Color top, Color bottom);
/// A dark veil that covers the parent, in which `CutOut`s make holes.
Image& Dimmer(Node parent, float alpha = 0.75F);

/// A soft round light.
Image& Glow(Node parent, const PictureOptions& options = {.tint = kGold, .size = Vec2(520)});
/// Slowly turning rays of light.
Image& Rays(Node parent, const PictureOptions& options = {.tint = kGold, .size = Vec2(520)});
/// The picture in front of rays that reach beyond its size: the hero of a popup. Answers the picture, whose object's
/// parent holds both.
Image& Showcase(Node parent, std::string_view path, const PictureOptions& options = {.size = Vec2(300)});

}  // namespace shelfwise::ui
