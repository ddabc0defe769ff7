/// Breaks marked-up text into lines and places each character.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace shelfwise {

class Typeface;

enum class TextAlign { Left, Center, Right };

/// How much of the spare width goes to the left of the text.
constexpr float AlignFraction(TextAlign align) { return static_cast<float>(align) / 2; }

class TextLayout {
 public:
  struct Format {
    float fontSize = 48;
    float scale = 1;  ///< Shrinks everything, also sizes that tags give in units.
    std::optional<float> wrapWidth;
    TextAlign align = TextAlign::Center;
    bool markup = true;
  };

  struct Glyph {
    char32_t code;
    Vec2 pen;  ///< On the baseline, from the top left of the whole text (so y is negative).
    float size;
    std::optional<Color> color;
    float left;  ///< Of the room it takes up, which in a fixed cell is not the pen.
    float right;
  };

  /// Reuses its memory: laying out a text no longer than an earlier one allocates nothing.
  void Arrange(std::string_view markup, const Format& format, Typeface& typeface);

  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  Vec2 Size() const { return size; }
  int LineCount() const { return static_cast<int>(lines.size()); }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  void PlaceOnOneLine(std::string_view markup, const Format& format, Typeface& typeface);
  void BreakLines(std::optional<float> wrapWidth);
  void AddLine(std::size_t begin, std::size_t end);
  void StackLines(const Format& format);

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  Vec2 size;
};

}  // namespace shelfwise
