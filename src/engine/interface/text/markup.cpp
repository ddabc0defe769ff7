/*
 * Hands out the text one character at a time, each with the style in force there. Tags at the
 * front that can be applied are consumed first and change the current style; then one character is
 * decoded. Styles do not nest: a closer restores the default, not the value of an enclosing tag.
 */
#include "engine/interface/text/markup.h"

#include <charconv>
#include <cmath>

#include "engine/utf8_decoder.h"

namespace shelfwise {
namespace {

constexpr DecodedCharacter kMalformed{U'?', 1};

/// "30%", "0.45em" or a plain number of units, as a fraction of the font size.
std::optional<float> ParseLength(std::string_view text, float fontSize) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number parser also accepts infinity and NaN, which would spoil every position after them.
  if (error != std::errc() || !std::isfinite(number) || number < 0) return std::nullopt;
  const std::string_view unit = text.substr(end - text.data());
  if (unit == "%") return number / 100;
  if (unit == "em") return number;
  // At font size 48, a plain 24 becomes 0.5.
  if (unit.empty()) return number / fontSize;
  return std::nullopt;
}

}  // namespace

std::optional<StyledCharacter> MarkupReader::Next() {
  while (SkipTag()) {
  }
  if (rest.empty()) return std::nullopt;
  const DecodedCharacter decoded = DecodeUtf8(rest).value_or(kMalformed);
  current.code = decoded.code;
  // A malformed byte is replaced by a question mark, so that it does not reach the output. Other
  // characters are views into the caller's text, which must outlive them.
  current.bytes = decoded.length == 1 && decoded.code == U'?' ? "?" : rest.substr(0, decoded.length);
  rest.remove_prefix(decoded.length);
  return current;
}

bool MarkupReader::SkipTag() {
  if (!readsTags || !rest.starts_with('<')) return false;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return false;
  const std::string_view tag = rest.substr(1, end - 1);
  const std::size_t equals = tag.find('=');
  if (!Apply(tag.substr(0, equals), equals == std::string_view::npos ? "" : tag.substr(equals + 1))) return false;
  rest.remove_prefix(end + 1);
  return true;
}

bool MarkupReader::Apply(std::string_view name, std::string_view value) {
  const std::optional<float> length = ParseLength(value, fontSize);
  if (name == "size" && length) {
    current.scale = *length;
  } else if (name == "/size") {
    current.scale = 1;
  } else if ((name == "mspace" && length) || name == "/mspace") {
    // The closer has no value, so the length is empty and clears the cell.
    current.cell = length;
  } else if (const auto color = Color::Parse(value); (name == "color" && color) || name == "/color") {
    current.color = color;
  } else {
    return false;
  }
  return true;
}

std::string StripMarkup(std::string_view markup) {
  std::string plain;
  // The font size only affects lengths, which are dropped here, so 1 will do.
  MarkupReader reader(markup, 1);
  while (const auto character = reader.Next()) plain += character->bytes;
  return plain;
}

}  // namespace shelfwise
