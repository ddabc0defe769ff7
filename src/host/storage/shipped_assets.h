/// Where the assets that come with the game are.
#pragma once

#include <filesystem>

namespace shelfwise {

/// The folder "assets" beside the running program.
inline std::filesystem::path ShippedAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace shelfwise
