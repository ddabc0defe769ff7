/*
 * Adds up and prints the counts of play; a new field must be added to both functions, or it is
 * missing from the sums or the text.
 */
#include "tools/monkey/tally.h"

#include <fmt/format.h>

namespace shelfwise::monkey {

Tally& Tally::operator+=(const Tally& other) {
  gameSeconds += other.gameSeconds;
  frames += other.frames;
  launches += other.launches;
  wins += other.wins;
  losses += other.losses;
  purchases += other.purchases;
  ads += other.ads;
  stocktakes += other.stocktakes;
  recoveries += other.recoveries;
  return *this;
}

std::string Tally::ToString() const {
  constexpr double kSecondsPerHour = 3600;
  // For example, 5400 seconds of game time print as 1.50 h.
  return fmt::format(
      "{:.2f} h of game time, {} frames, {} launches, {} wins, {} losses, {} purchases, {} advertisements, "
      "{} stocktakes, {} recoveries",
      gameSeconds / kSecondsPerHour, frames, launches, wins, losses, purchases, ads, stocktakes, recoveries);
}

}  // namespace shelfwise::monkey
