/// Texts in the game's styles.
#pragma once

#include <optional>
#include <string>

#include "engine/interface/text.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/placement.h"

namespace shelfwise::ui {

enum class TextStyle {
  Title,    ///< 88, white with a dark outline: on colour.
  Light,    ///< 56, the same.
  Reward,   ///< 112, gold with a brown outline: amounts won.
  Heading,  ///< 60, ink: on cream.
  Body,     ///< 46, ink; wraps to the width of its parent unless given a size.
  Note,     ///< 38, soft ink; wraps likewise.
};

struct LabelOptions {
  std::string name = "Label";
  std::string text;
  TextStyle style = TextStyle::Light;
  float fontSize = 0;        ///< 0 is the style's.
  std::optional<Tone> tone;  ///< Of the outline, for a text that stands on that tone.
  std::optional<Color> color;
  TextAlign align = TextAlign::Center;
  /// {0, 0} follows the text. A width alone wraps and grows in height. With both, the text shrinks to fit.
  Vec2 size{0};
  Spot at;
};

Text& Label(Node parent, const LabelOptions& options);

template <std::convertible_to<std::string> String>
Text& Label(Node parent, const String& text, TextStyle style = TextStyle::Light) {
  return Label(parent, LabelOptions{.text = text, .style = style});
}

}  // namespace shelfwise::ui
