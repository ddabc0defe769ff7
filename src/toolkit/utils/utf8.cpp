/*
 * Finds characters by their first bytes, without checking that the text is valid UTF-8.
 */
#include "toolkit/utils/utf8.h"

#include <algorithm>

namespace shelfwise {
namespace {

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::size_t CountCharacters(std::string_view utf8) { return std::count_if(utf8.begin(), utf8.end(), BeginsCharacter); }

std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t begun = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Cuts where character `count` + 1 begins, so a character of several bytes is never split; a
    // count of 0 gives an empty view.
    if (BeginsCharacter(utf8[i]) && ++begun > count) return utf8.substr(0, i);
  }
  return utf8;
}

}  // namespace shelfwise
