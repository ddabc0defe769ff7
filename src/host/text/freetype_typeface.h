/// A font file read with FreeType.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/interface/text/typeface.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace shelfwise {

class FreeTypeTypeface final : public Typeface {
 public:
  /// Where the package fonts-quicksand puts it.
  static constexpr const char* kGameFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

  /// Throws `std::runtime_error` when the file cannot be read as a font.
  explicit FreeTypeTypeface(const std::filesystem::path& file = kGameFont);

  float Advance(char32_t character) override;
  Glyph Render(char32_t character, int size, float outline) override;

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
  FT_FaceRec_* face = nullptr;  ///< Freed with the library.
  std::unordered_map<char32_t, float> advances;
};

}  // namespace shelfwise
