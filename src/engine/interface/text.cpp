/*
 * Lays the text out lazily and draws it with glyphs from the shared atlas. A change of text,
 * format or rectangle marks the layout stale, and the next request for the text size arranges it
 * again; drawing therefore asks for the size before it reads the glyphs. The modes that fit the
 * rectangle to the text ask at once, as part of the change.
 */
#include "engine/interface/text.h"

#include "engine/graphics/atlas.h"
#include "engine/interface/painter.h"
#include "engine/interface/text/markup.h"
#include "engine/interface/text/typeface.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

constexpr float kShrinkStep = 0.94F;
constexpr float kSmallestScale = 0.25F;
/// A line may be this much higher than its rectangle before it shrinks: its top and bottom hold no ink.
constexpr float kLineSlack = 1.2F;
constexpr float kLargestGlyph = 400;  // Pixels.
constexpr float kOutlineStepsPerPixel = 4;

const Atlas::Entry& AtlasGlyph(char32_t code, int size, float outlineFraction) {
  // Rounding up to quarter pixels lets similar widths share one atlas entry: 0.1 of 24 pixels is
  // 2.4, which makes 10 steps and is rendered as 2.5.
  const int outlineSteps =
      static_cast<int>(std::ceil(outlineFraction * static_cast<float>(size) * kOutlineStepsPerPixel));
  const Atlas::Key key{Atlas::Key::Kind::Glyph, code, size, outlineSteps};
  Atlas& atlas = Atlas::Shared();
  if (const Atlas::Entry* entry = atlas.Find(key)) return *entry;
  const auto glyph = Service<Typeface>().Render(code, size, static_cast<float>(outlineSteps) / kOutlineStepsPerPixel);
  return atlas.Add(key, glyph.bitmap, glyph.box);
}

}  // namespace

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Invalidate();
}

std::string Text::PlainText() const { return format.markup ? StripMarkup(text) : text; }

void Text::SetFormat(const Format& value) {
  format = value;
  Invalidate();
}

void Text::SetFontSize(float size) {
  format.fontSize = size;
  Invalidate();
}

Vec2 Text::TextSize() {
  if (stale) Arrange();
  return layout.Size();
}

void Text::Invalidate() {
  // Must come before the size is asked for, or TextSize would answer from the old layout.
  stale = true;
  if (format.sizing == Sizing::FitBoth) Transform().SetSize(TextSize());
  if (format.sizing == Sizing::FitHeight) Transform().SetSize({Transform().Size().x, TextSize().y});
}

void Text::Arrange() {
  stale = false;
  const Vec2 room = Transform().Size();
  TextLayout::Format arranged{.fontSize = format.fontSize, .align = format.align, .markup = format.markup};
  if (format.wrap && format.sizing != Sizing::FitBoth) arranged.wrapWidth = room.x;
  Typeface& typeface = Service<Typeface>();
  layout.Arrange(text, arranged, typeface);
  if (format.sizing != Sizing::Shrink) return;

  const auto fits = [&] {
    const float slack = layout.LineCount() == 1 ? kLineSlack : 1;
    return layout.Size().x <= room.x && layout.Size().y <= room.y * slack;
  };
  // Each round lays out the whole text again, 6 percent smaller. The scale falls below the limit
  // after 23 rounds, at about 0.24, and the text then stays at that size even if it still does not
  // fit.
  while (!fits() && arranged.scale > kSmallestScale) {
    arranged.scale *= kShrinkStep;
    layout.Arrange(text, arranged, typeface);
  }
}

void Text::Draw(Painter& painter) {
  const Vec2 size = TextSize();
  const Rect& bounds = Transform().LocalRect();
  // The spare width is negative for a text that overflows: 140 units centred in 100 start 20 units
  // left of the rectangle and stick out equally on both sides.
  const Vec2 topLeft{bounds.min.x + (bounds.Width() - size.x) * AlignFraction(format.align),
                     bounds.Center().y + size.y / 2};
  // Every outline goes under every letter, or it would eat into the letter before.
  if (outline.width > 0 || outline.drop > 0) DrawGlyphs(painter, topLeft, true);
  DrawGlyphs(painter, topLeft, false);
}

void Text::DrawGlyphs(Painter& painter, Vec2 topLeft, bool asOutline) const {
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    if (glyph.code <= U' ') continue;
    const int pixels = Atlas::SizeStep(std::min(glyph.size * painter.PixelsPerUnit(), kLargestGlyph));
    const Atlas::Entry& entry = AtlasGlyph(glyph.code, pixels, asOutline ? outline.width : 0);
    if (!entry.region.texture) continue;

    // Glyphs are rendered at a stepped and capped pixel size, so this brings their boxes back to
    // the exact size the layout asked for.
    const float scale = glyph.size / static_cast<float>(pixels);
    const Rect box{topLeft + glyph.pen + entry.box.min * scale, topLeft + glyph.pen + entry.box.max * scale};
    const Color own = asOutline ? outline.color : glyph.color.value_or(Tint().WithAlpha(1));
    // Overlapping outlines add up, so they must fade faster than the letters to seem to fade with them.
    const float fade = asOutline ? Alpha() * Alpha() * painter.Alpha() : Alpha();
    const Color color = own.WithAlpha(own.a * fade);
    if (asOutline && outline.drop > 0) {
      // The copy is drawn before the outline itself and so lies under it. A drop of 0.05 at size
      // 48 puts it 2.4 units lower.
      const Vec2 drop{0, outline.drop * glyph.size};
      painter.Quad({box.min - drop, box.max - drop}, entry.region, color);
    }
    painter.Quad(box, entry.region, color);
  }
}

}  // namespace shelfwise
