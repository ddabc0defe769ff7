/// Tells a stage that cannot be played from one that can.
#pragma once

#include <optional>
#include <string>

namespace shelfwise {

struct StageData;

/// A sentence with the stage's name and the first thing wrong with it; none for a sound stage.
std::optional<std::string> FindStageFault(const StageData& stage);

/// The goods that must be cleared to win: all but the keys.
int CountGoodsToWin(const StageData& stage);

}  // namespace shelfwise
