/// Reads UTF-8 text one character at a time.
#pragma once

#include <bit>
#include <optional>
#include <string_view>

namespace shelfwise {

struct DecodedCharacter {
  char32_t code;
  /// In bytes.
  std::size_t length;
};

/// The first character of a text that is not empty. None when its first byte starts none, or one that is cut off.
constexpr std::optional<DecodedCharacter> DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return DecodedCharacter{lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  return DecodedCharacter{code, length};
}

}  // namespace shelfwise
