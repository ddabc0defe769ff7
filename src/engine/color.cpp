/*
 * Converts colours from style sheet text and into packed bytes.
 */
#include "engine/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace shelfwise {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into 0xff0000 and an alpha of 0x80 / 255, about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::uint32_t Color::Packed() const {
  // Clamping first keeps a channel above 1 from spilling into its neighbour's bits.
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lrint(std::clamp(v, 0.0F, 1.0F) * 255)); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace shelfwise
