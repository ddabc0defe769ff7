/// Spreads work on many stages over a few threads.
#pragma once

#include <functional>
#include <span>

#include "tools/stages/review/board_checks.h"

namespace shelfwise::stages {

/// Runs `work` once for each number and answers its faults in the numbers' order. An exception counts as a fault.
Faults ForEachStage(std::span<const int> numbers, int threads, const std::function<Faults(int number)>& work);

/// From `first` to the last stage.
std::vector<int> StageNumbers(int first = 1);

}  // namespace shelfwise::stages
