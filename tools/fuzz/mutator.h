/// Makes new inputs from old ones.
#pragma once

#include <string>
#include <vector>

#include "engine/random.h"

namespace shelfwise::fuzz {

/// One of the corpus with a few changes. JSON mostly stays JSON, so that the change gets past the parser.
std::string Mutate(const std::vector<std::string>& corpus, Random& random);

}  // namespace shelfwise::fuzz
