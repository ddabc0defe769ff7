/*
 * Creates a folder with a unique name under the system's temporary one, and removes it with its
 * contents when the object goes.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace shelfwise {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "shelfwise-test-XXXXXX";
  // The call replaces the six X's in the string itself, so the path is taken only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code the removal does not throw for file errors, which in a destructor would end
  // the program.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
  std::filesystem::create_directories((path / file).parent_path());
  std::ofstream(path / file, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
  std::ifstream stream(path / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace shelfwise
