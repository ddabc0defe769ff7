/// The goods that stages are stocked with, and which of them are too alike to share a board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/stages/model/dice.h"

namespace shelfwise::stages {

/// The most kinds that `PickGoods` can give.
inline constexpr int kMostKinds = 28;

/// Ids that differ in outline, spread over the colours as evenly as the catalogue allows.
std::vector<std::string> PickGoods(int count, Dice& dice);

bool IsKnownGoods(std::string_view id);

/// Two different goods that are hard to tell apart in a back row or without their colours.
bool LookAlike(std::string_view one, std::string_view other);

}  // namespace shelfwise::stages
