/// The game's one font, as the host supplies it.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/math.h"

namespace shelfwise {

class Typeface {
 public:
  struct Glyph {
    Texture bitmap;  ///< White; no pixels for a blank.
    Rect box;        ///< Where the bitmap goes, in pixels from the pen on the baseline.
  };

  virtual ~Typeface() = default;
  /// How far the character moves the pen, as a fraction of the font size.
  virtual float Advance(char32_t character) = 0;
  /// The character at a font size in pixels, grown all round by `outline` pixels.
  virtual Glyph Render(char32_t character, int size, float outline) = 0;
};

}  // namespace shelfwise
