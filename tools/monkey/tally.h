/// How much a monkey has played, and what it got to see.
#pragma once

#include <cstdint>
#include <string>

namespace shelfwise::monkey {

struct Tally {
  /// Only while game time ran: not under a popup or in the background.
  double gameSeconds = 0;
  std::int64_t frames = 0;
  int launches = 0;
  int wins = 0;
  int losses = 0;
  int purchases = 0;
  int ads = 0;
  /// Times that the board's goods were counted.
  int stocktakes = 0;
  /// Times that a patient player got on.
  int recoveries = 0;

  Tally& operator+=(const Tally& other);
  std::string ToString() const;
};

}  // namespace shelfwise::monkey
