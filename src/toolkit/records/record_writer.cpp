#include "toolkit/records/record_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/utf8_decoder.h"
#include "toolkit/records/stored_time.h"

namespace shelfwise {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// How many characters at the front need no escape.
std::size_t PlainLength(std::string_view text) {
  const auto needsEscape = [](char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; };
  return std::find_if(text.begin(), text.end(), needsEscape) - text.begin();
}

/// Removes the first character of UTF-8 text. A stray byte becomes U+FFFD, so that what is written can be read again.
char32_t TakeCharacter(std::string_view& text) {
  const auto [code, length] = DecodeUtf8(text).value_or(DecodedCharacter{kReplacementCharacter, 1});
  text.remove_prefix(length);
  const bool isSurrogate = code >= kFirstHighSurrogate && code <= kLastSurrogate;
  return isSurrogate || code > kLastCharacter ? kReplacementCharacter : code;
}

void AppendEscaped(std::string& text, char32_t code) {
  constexpr std::u32string_view kNamed = U"\"\\\b\t\n\f\r";
  constexpr std::string_view kNames = "\"\\btnfr";
  if (const auto index = kNamed.find(code); index != kNamed.npos) {
    text += {'\\', kNames[index]};
  } else if (code >= kFirstPairedCharacter) {
    AppendEscaped(text, kFirstHighSurrogate + ((code - kFirstPairedCharacter) >> 10));
    AppendEscaped(text, kFirstLowSurrogate + (code & 0x3FF));
  } else {
    text += fmt::format("\\u{:04X}", static_cast<unsigned>(code));
  }
}

/// Fifteen digits where they read back as the same number, else the seventeen that always do.
std::string RoundTripText(double value) {
  const std::string brief = fmt::format("{:.15G}", value);
  double readBack = 0;
  std::from_chars(brief.data(), brief.data() + brief.size(), readBack);
  return readBack == value ? brief : fmt::format("{:.17G}", value);
}

}  // namespace

void JsonText::BeginElement() {
  if (text.back() != '{' && text.back() != '[') text += ',';
}

void JsonText::BeginMember(std::string_view name) {
  BeginElement();
  WriteValue(*this, name);
  text += ':';
}

void WriteValue(JsonText& out, int value) { out.text += std::to_string(value); }

void WriteValue(JsonText& out, bool value) { out.text += value ? "true" : "false"; }

void WriteValue(JsonText& out, float value) {
  if (value == 0 || !std::isfinite(value)) {  // JSON has no infinity, and one would make the whole record unreadable.
    out.text += "0.0";
    return;
  }
  const std::string number = RoundTripText(value);
  out.text += number;
  if (number.find_first_of(".E") == std::string::npos) out.text += ".0";
}

void WriteValue(JsonText& out, std::string_view value) {
  out.text += '"';
  while (!value.empty()) {
    const std::size_t plain = PlainLength(value);
    out.text += value.substr(0, plain);
    value.remove_prefix(plain);
    if (!value.empty()) AppendEscaped(out.text, TakeCharacter(value));
  }
  out.text += '"';
}

void WriteValue(JsonText& out, LocalTime value) { WriteValue(out, FormatStoredTime(value)); }

}  // namespace shelfwise
