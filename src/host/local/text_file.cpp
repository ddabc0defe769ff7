/*
 * Reads in binary, so line ends stay as stored; an empty file gives an empty string, not none.
 */
#include "host/local/text_file.h"

#include <fstream>
#include <sstream>

namespace shelfwise {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace shelfwise
