/// Finds the resources that the game names, by reading its source and following its data.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace shelfwise {

/// Each resource's path, without an extension, and one place that names it. Data is followed only from what the source
/// names, so a file that only an unused file refers to is not among them. Needs a run, to tell templates from files.
std::map<std::string, std::string> NamedResources(const std::filesystem::path& source,
                                                  const std::filesystem::path& assets);

}  // namespace shelfwise
