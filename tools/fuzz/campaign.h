/// Fuzzes one target: keeps each input that takes a new path through the game, and mutates those further.
#pragma once

#include "tools/fuzz/targets.h"

namespace shelfwise::fuzz {

/// Prints its figures, and answers how many inputs failed. They are kept in `folder`, beside the corpus.
int RunCampaign(const Target& target, double seconds, std::uint64_t seed, const std::filesystem::path& folder);

}  // namespace shelfwise::fuzz
