/// Prints the figures, one to a line.
#pragma once

#include <optional>
#include <string_view>

namespace shelfwise {

/// A budget is the most that the figure may be.
void Report(std::string_view what, double figure, std::string_view unit, std::optional<double> budget = std::nullopt);

}  // namespace shelfwise
