/// The ways in which bytes from outside reach the game.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace shelfwise::fuzz {

struct Target {
  /// Also the folder of its cases.
  const char* name;
  /// Raises when the game fails on the input. It makes the folder its own, and empties it first.
  void (*run)(const std::string& input, const std::filesystem::path& scratch);

  /// Sound inputs to start from, and every input that once broke the game.
  std::vector<std::filesystem::path> Cases() const;
};

std::span<const Target> Targets();

/// In the order of their names; none when there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

}  // namespace shelfwise::fuzz
