/*
 * Trims and lowercases the text, then either compares it with fixed words or parses it as a whole
 * with `std::from_chars`, which ignores the locale.
 */
#include "services/remote_config/config_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace shelfwise {
namespace {

std::string Normalized(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  std::string word(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
  // `std::tolower` is undefined for most negative values, which a plain char may hold for
  // non-ASCII bytes.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  std::string digits = Normalized(text);
  // `std::from_chars` refuses a leading plus, so "+5" becomes "5"; "+-5" keeps its plus and fails
  // instead of reading as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  Number value{};
  const auto result = std::from_chars(digits.data(), end, value);
  // Checking the end refuses "12abc" and, for integers, "1.5"; empty text and overflow come back
  // as an error code.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseConfigInteger(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseConfigNumber(std::string_view text) {
  const std::optional<double> number = Parse<double>(text);
  // `std::from_chars` accepts "inf" and "nan" for a double, hence the extra test.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseConfigBool(std::string_view text) {
  const std::string word = Normalized(text);
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::optional<bool> ParseConfigSwitch(std::string_view text) {
  const std::string word = Normalized(text);
  if (word == "1" || word == "yes" || word == "on") return true;
  if (word == "0" || word == "no" || word == "off") return false;
  return ParseConfigBool(word);
}

}  // namespace shelfwise
