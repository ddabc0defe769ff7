/// What the analytics and attribution services accept as the name of an event or a parameter.
#pragma once

#include <cstddef>
#include <string_view>

namespace shelfwise {

inline constexpr std::size_t kMaxEventNameLength = 40;
inline constexpr std::size_t kMaxEventValueLength = 100;

/// In both, an empty `paramName` means that there is no parameter.
bool IsEitherNameTooLong(std::string_view eventName, std::string_view paramName);
/// A name is a letter followed by at least one letter, digit or underscore.
bool IsEitherNameMalformed(std::string_view eventName, std::string_view paramName);
bool IsValueTooLong(std::string_view value);

}  // namespace shelfwise
