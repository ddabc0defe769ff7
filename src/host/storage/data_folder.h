/// The folder where a player's data lives, held by one running game at a time.
#pragma once

#include <filesystem>

namespace shelfwise {

class DataFolder {
 public:
  /// The user's own, where the system keeps such things.
  static std::filesystem::path DefaultPath();

  /// Makes the folder when it is missing. Raises one clear line when it cannot be written or another game holds it.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  int lockFile;
};

}  // namespace shelfwise
