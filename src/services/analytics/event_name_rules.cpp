/*
 * Tests event names, parameter names and values against the limits in the header, without changing
 * or logging anything.
 */
#include "services/analytics/event_name_rules.h"

#include <algorithm>

#include "toolkit/utils/utf8.h"

namespace shelfwise {
namespace {

// Plain ASCII ranges, so the answer does not depend on the locale, and an accented letter makes a
// name malformed.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

bool IsWellFormed(std::string_view name) {
  // The size test comes first because `front()` needs a non-empty name. "a1" passes; "a", "1a" and
  // "_a" do not.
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
