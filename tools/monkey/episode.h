/// One monkey's time with the game, from a starting point to quitting. The seed decides all of it.
#pragma once

#include <filesystem>
#include <string>

#include "tools/monkey/tally.h"

namespace shelfwise::monkey {

/// Plays for at least that much game time in a data folder that is new or empty. Raises `Failure`.
Tally PlayEpisode(std::uint64_t seed, double gameSeconds, const std::filesystem::path& dataFolder);

/// The starting point and the end of the journal that an episode left there, even one that crashed.
std::string LastActions(const std::filesystem::path& dataFolder);

}  // namespace shelfwise::monkey
