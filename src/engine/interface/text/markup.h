/// Reads UTF-8 text with the tags `<size=30%>`, `<size=48>`, `<mspace=0.45em>`, `<color=#rrggbb>` and their closers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/color.h"

namespace shelfwise {

struct StyledCharacter {
  char32_t code = 0;
  std::string_view bytes;
  float scale = 1;             ///< Of the font size.
  std::optional<float> cell;   ///< A fixed advance, as a fraction of the character's size.
  std::optional<Color> color;  ///< In place of the text's own.
};

/// A closer returns to the text's own style. What is not a known tag is shown as it stands.
class MarkupReader {
 public:
  MarkupReader(std::string_view markup, float fontSize, bool readsTags = true)
      : rest(markup), fontSize(fontSize), readsTags(readsTags) {}
  std::optional<StyledCharacter> Next();

 private:
  bool SkipTag();
  bool Apply(std::string_view name, std::string_view value);

  std::string_view rest;
  float fontSize;
  bool readsTags;
  StyledCharacter current;
};

std::string StripMarkup(std::string_view markup);

}  // namespace shelfwise
