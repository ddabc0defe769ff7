/*
 * Works in three passes: it sets all characters on one endless line, cuts that line up, and moves
 * each piece to its place. The first pass records the left and right edge of each glyph, and the
 * later ones measure with them. Only the pens are moved at the end, so the edges keep their
 * positions on the endless line.
 */
#include "engine/interface/text/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/interface/text/markup.h"
#include "engine/interface/text/typeface.h"

namespace shelfwise {
namespace {

// As fractions of the font size. Capitals and digits sit in the middle of their line.
constexpr float kLineHeight = 1.2F;
constexpr float kCapitalHeight = 0.7F;
// At size 100 the line is 120 high and the baseline 95 below its top. Capitals then reach from 25
// to 95, with 25 to spare on either side.
constexpr float kBaselineDepth = (kLineHeight + kCapitalHeight) / 2;

/// A text given exactly the width it measured must not wrap over a rounding error.
constexpr float kWrapTolerance = 0.05F;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n'; }

}  // namespace

void TextLayout::Arrange(std::string_view markup, const Format& format, Typeface& typeface) {
  PlaceOnOneLine(markup, format, typeface);
  BreakLines(format.wrapWidth);
  StackLines(format);
}

void TextLayout::PlaceOnOneLine(std::string_view markup, const Format& format, Typeface& typeface) {
  glyphs.clear();
  float x = 0;
  MarkupReader reader(markup, format.fontSize, format.markup);
  while (const auto character = reader.Next()) {
    if (character->code == U'\r') continue;
    const char32_t code = character->code == U'\t' ? U' ' : character->code;
    const float glyphSize = format.fontSize * format.scale * character->scale;
    const float natural = code == U'\n' ? 0 : typeface.Advance(code) * glyphSize;
    const float advance = character->cell ? *character->cell * glyphSize : natural;
    // A fixed cell centres its character: in a cell of 30, one with an advance of 20 has its pen 5
    // further right.
    glyphs.push_back({code, {x + (advance - natural) / 2, 0}, glyphSize, character->color, x, x + advance});
    x += advance;
  }
}

void TextLayout::BreakLines(std::optional<float> wrapWidth) {
  lines.clear();
  std::size_t lineStart = 0;
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (IsBlank(glyphs[i].code)) {
      wordStart = i + 1;
      // The line break belongs to the line it ends, so no line is without glyphs, and StackLines
      // can read the first one of each.
      if (glyphs[i].code == U'\n') AddLine(std::exchange(lineStart, i + 1), i + 1);
    } else if (wrapWidth && i > lineStart && glyphs[i].right - glyphs[lineStart].left > *wrapWidth + kWrapTolerance) {
      // A word longer than a whole line is cut where it overflows.
      const std::size_t cut = wordStart > lineStart ? wordStart : i;
      AddLine(std::exchange(lineStart, cut), cut);
    }
  }
  // A line break at the very end opens no further line, and an empty text has none at all.
  if (lineStart < glyphs.size()) AddLine(lineStart, glyphs.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  std::size_t inkEnd = end;
  while (inkEnd > begin && IsBlank(glyphs[inkEnd - 1].code)) --inkEnd;
  // Blanks at the end do not count, or they would push centred and right-aligned lines to the
  // left.
  lines.push_back({begin, end, inkEnd > begin ? glyphs[inkEnd - 1].right - glyphs[begin].left : 0});
}

void TextLayout::StackLines(const Format& format) {
  size = {};
  for (const Line& line : lines) size.x = std::max(size.x, line.width);
  for (const Line& line : lines) {
    float tallest = 0;
    // The line break counts too, which gives an empty line its height.
    for (std::size_t i = line.begin; i < line.end; ++i) tallest = std::max(tallest, glyphs[i].size);
    const float indent = (size.x - line.width) * AlignFraction(format.align);
    const Vec2 shift{indent - glyphs[line.begin].left, -size.y - kBaselineDepth * tallest};
    for (std::size_t i = line.begin; i < line.end; ++i) glyphs[i].pen += shift;
    size.y += kLineHeight * tallest;
  }
}

}  // namespace shelfwise
