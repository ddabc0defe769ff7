/*
 * Looks the name up by the level's number, so the names must keep the order of the enum.
 */
#include "services/quality/quality_level.h"

#include <array>

namespace shelfwise {

std::string_view ToString(QualityLevel level) {
  constexpr std::array kNames = {"VeryLow", "Low", "Medium", "High"};
  return kNames.at(static_cast<std::size_t>(level));
}

}  // namespace shelfwise
