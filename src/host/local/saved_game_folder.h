/// The folder that stands in for the cloud: one file for each saved game, holding its bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shelfwise {

/// Several games may share one folder, as several devices share an account.
class SavedGameFolder {
 public:
  explicit SavedGameFolder(std::filesystem::path path) : path(std::move(path)) {}

  /// Letters, digits, "-" and "_", so that no name leads out of the folder. The calls below expect such a name.
  static bool IsValidName(std::string_view name);

  /// Empty for a game never written, none after a failure. Of an oversized one, only enough to show that it is.
  std::optional<std::string> Read(const std::string& name) const;
  /// Replaces the file whole or not at all.
  bool Write(const std::string& name, std::string_view bytes) const;
  void Delete(const std::string& name) const;
  /// Sorted.
  std::vector<std::string> List() const;

 private:
  std::filesystem::path path;
};

}  // namespace shelfwise
