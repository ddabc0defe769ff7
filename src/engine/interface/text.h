/// Draws a text in the game's font, centred in the height of its rectangle. The tint is the colour of the letters.
#pragma once

#include <string>
#include <string_view>

#include "engine/interface/graphic.h"
#include "engine/interface/text/text_layout.h"

namespace shelfwise {

/// The text is UTF-8 and may hold the tags of markup.h.
class Text : public Graphic {
 public:
  /// What gives way when text and rectangle differ in size.
  enum class Sizing {
    Overflow,   ///< Nothing.
    Shrink,     ///< The text gets smaller until it fits.
    FitHeight,  ///< The rectangle takes the text's height.
    FitBoth,    ///< The rectangle takes the text's size; it never wraps.
  };

  struct Format {
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    Sizing sizing = Sizing::Overflow;
    bool markup = true;  ///< False shows tags as they stand.
  };

  /// Both lengths are fractions of the font size.
  struct Outline {
    Color color = kBlack;
    float width = 0;
    float drop = 0;  ///< How far the outline is repeated below, as a shadow.
  };

  const std::string& GetText() const { return text; }
  /// Costs nothing when the text is unchanged.
  void SetText(std::string_view value);
  std::string PlainText() const;

  const Format& GetFormat() const { return format; }
  void SetFormat(const Format& value);
  void SetFontSize(float size);

  /// The size of the text as it is drawn now.
  Vec2 TextSize();

  Outline outline;

  void Draw(Painter& painter) override;
  void OnResized() override { Invalidate(); }

 private:
  void Invalidate();
  void Arrange();
  void DrawGlyphs(Painter& painter, Vec2 topLeft, bool asOutline) const;

  std::string text;
  Format format;
  TextLayout layout;
  bool stale = true;
};

}  // namespace shelfwise
