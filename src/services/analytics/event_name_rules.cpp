#include "services/analytics/event_name_rules.h"

#include <algorithm>

namespace shelfwise {
namespace {

std::size_t CountCharacters(std::string_view utf8) {
  const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  return std::count_if(utf8.begin(), utf8.end(), beginsCharacter);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

bool IsWellFormed(std::string_view name) {
  return name.size() >= 2 && IsLetter(name.front()) && std::all_of(name.begin(), name.end(), IsWordCharacter);
}

}  // namespace

bool IsEitherNameTooLong(std::string_view eventName, std::string_view paramName) {
  return CountCharacters(eventName) > kMaxEventNameLength || CountCharacters(paramName) > kMaxEventNameLength;
}

bool IsEitherNameMalformed(std::string_view eventName, std::string_view paramName) {
  return !IsWellFormed(eventName) || (!paramName.empty() && !IsWellFormed(paramName));
}

bool IsValueTooLong(std::string_view value) { return CountCharacters(value) > kMaxEventValueLength; }

}  // namespace shelfwise
