/// A file of events, one JSON line each, that cannot fill the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/json.h"

namespace shelfwise {

/// A full file takes the place of the one with ".1" after its name, and a new one begins.
class EventFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 4 << 20;

  explicit EventFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

  /// Writes `{"name": name, "params": parameters}`. A line that cannot be written is lost; the first is logged.
  void Append(std::string_view name, const Json& parameters);

 private:
  void Open();
  void RollOver();

  const std::filesystem::path path;
  const std::uintmax_t maxBytes;
  std::ofstream stream;
  std::uintmax_t bytes = 0;
  bool failureLogged = false;
};

}  // namespace shelfwise
