/// A folder that exists for the length of a test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace shelfwise {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  /// Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view text) const;
  /// Empty when there is no such file.
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path;
};

}  // namespace shelfwise
