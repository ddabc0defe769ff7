#include "host/text/freetype_typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>

namespace shelfwise {
namespace {

constexpr float kSubpixels = 64;  // FreeType measures in 64ths of a pixel.
constexpr int kClearEdge = 1;     // Pixels left empty around a glyph, so that its edge is filtered smoothly.

/// Every glyph is grown by this share of the font size: the font's boldest cut is still slight for a game.
constexpr float kExtraWeight = 0.014F;

using GlyphPointer = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// The coverage of the glyph in the slot: its body, grown all round by the radius.
GlyphPointer Coverage(FT_GlyphSlot slot, float strokeRadius) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return {nullptr, FT_Done_Glyph};
  FT_Stroker stroker = nullptr;
  if (strokeRadius > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokeRadius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
  }
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
  GlyphPointer owned(glyph, FT_Done_Glyph);
  if (!drawn) owned.reset();
  return owned;
}

}  // namespace

FreeTypeTypeface::FreeTypeTypeface(const std::filesystem::path& file) : library(nullptr, FT_Done_FreeType) {
  FT_Library started = nullptr;
  if (FT_Init_FreeType(&started) == 0) library.reset(started);
  if (!library || FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) {
    throw std::runtime_error("Cannot read the font " + file.string());
  }
}

float FreeTypeTypeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character, 0.0F);
  if (isNew && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM + kExtraWeight;
  }
  return entry->second;
}

Typeface::Glyph FreeTypeTypeface::Render(char32_t character, int size, float outline) {
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return {};
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const GlyphPointer coverage = Coverage(face->glyph, outline + kExtraWeight * static_cast<float>(size));
  if (!coverage) return {};
  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(coverage.get());
  const int width = static_cast<int>(drawn.bitmap.width);
  const int height = static_cast<int>(drawn.bitmap.rows);
  if (width == 0 || height == 0) return {};

  Texture bitmap{.width = width + 2 * kClearEdge, .height = height + 2 * kClearEdge};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = drawn.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * drawn.bitmap.pitch;
    std::transform(row, row + width, bitmap.pixels.begin() + (y + kClearEdge) * bitmap.width + kClearEdge,
                   [](unsigned char alpha) { return alpha * 0x01010101U; });
  }
  const Vec2 bottomLeft(drawn.left - kClearEdge, drawn.top - height - kClearEdge);
  const Rect box{bottomLeft, bottomLeft + Vec2(bitmap.width, bitmap.height)};
  return {std::move(bitmap), box};
}

}  // namespace shelfwise
