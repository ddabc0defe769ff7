/// Pieces that show a number or a state.
#pragma once

#include <string>

#include "engine/interface/image.h"
#include "engine/interface/slider.h"
#include "engine/interface/text.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/placement.h"

namespace shelfwise::ui {

/// A surface with a text on it. `root` is the whole piece: show, hide and move that.
struct Labelled {
  Image& root;
  Text& label;
};

struct PillOptions {
  std::string name = "Pill";
  std::string text;
  std::string icon = "Icons/coin";
  Vec2 size{280, 84};
  Spot at;
};
struct PillParts {
  Image& root;
  Image& icon;
  Text& label;
};
/// A dark counter whose icon covers its left end.
PillParts Pill(Node parent, const PillOptions& options);

struct BadgeOptions {
  std::string name = "Badge";
  std::string text;
  Tone tone = Tone::Red;
  Vec2 size{72};                   ///< Wider for a tag such as "NEW".
  Spot at{kTopRight, {-14, -14}};  ///< Of its centre.
};
/// A white-ringed dot on a corner of its parent, outside any row or column.
Labelled Badge(Node parent, const BadgeOptions& options = {});

struct RibbonOptions {
  std::string text;
  Tone tone = Tone::Orange;
  Vec2 size{860, 180};
  Spot at;
};
/// A title on a ribbon with folded tails.
Labelled Ribbon(Node parent, const RibbonOptions& options);

struct BarOptions {
  std::string name = "Bar";
  Tone tone = Tone::Green;
  float value = 0;  ///< The range starts as 0 to 1.
  Vec2 size{560, 60};
  Spot at;
};
/// Builds the groove and the fill on the object of a slider that the caller has added, such as a derived one.
void DressBar(shelfwise::Slider& slider, const BarOptions& options);
/// A bar that takes no touches. Add a `Label` to it for a caption.
shelfwise::Slider& ProgressBar(Node parent, const BarOptions& options = {});

}  // namespace shelfwise::ui
