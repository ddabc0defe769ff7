/// Reads a file of the data folder whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace shelfwise {

/// None when there is no such file or it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace shelfwise
