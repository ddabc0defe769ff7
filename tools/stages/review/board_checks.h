/// The rules for a stage's board that can be checked without playing it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// One sentence for each broken rule.
using Faults = std::vector<std::string>;

/// The magnet pulls up to four ids that lie wholly in the visible rows; the clone needs three and a template.
inline constexpr int kMagnetIds = 4;

struct IdTally {
  int total = 0;
  int visible = 0;
  int inReach = 0;  ///< In the front row of a shelf that is not blocked.
};

std::map<std::string, IdTally> TallyIds(const Stage& stage);

/// Counts, keys, the opening position, the goods' looks, item-set maps and geometry.
Faults CheckBoard(const Stage& stage);

}  // namespace shelfwise::stages
