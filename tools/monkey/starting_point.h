/// Who the monkey is when it starts: its stored state, its remote values and its device.
#pragma once

#include <filesystem>
#include <string>

#include "engine/random.h"
#include "tools/drive/driver.h"

namespace shelfwise::monkey {

struct StartingPoint {
  DriverOptions options;
  double frameSeconds = Driver::kFrameSeconds;
  std::string description;
};

/// Fills the data folder, which it makes. An odd seed takes the second advertising path.
StartingPoint PrepareStartingPoint(std::uint64_t seed, const std::filesystem::path& dataFolder, Random& random);

}  // namespace shelfwise::monkey
