/// Measures and cuts UTF-8 text by characters.
#pragma once

#include <string_view>

namespace shelfwise {

std::size_t CountCharacters(std::string_view utf8);
/// The whole text when it is no longer than `count`.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace shelfwise
