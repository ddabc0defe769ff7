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
  /// The case that others are timed against.
  const char* plainCase;

  /// Sound inputs to start from, and every input that once broke the game.
  std::vector<std::filesystem::path> Cases() const;
  std::filesystem::path PlainCase() const;
  /// Answers the processor time that it took, which a busy machine hardly changes.
  double RunTimed(const std::string& input, const std::filesystem::path& scratch) const;
};

/// An input that the game handles far more slowly than the plain one is a failure: work that grows faster than its
/// input, which a player sees as a frozen screen. Raises `monkey::Failure`.
void CheckPace(double seconds, double plainSeconds);

std::span<const Target> Targets();

/// In the order of their names; none when there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

}  // namespace shelfwise::fuzz
