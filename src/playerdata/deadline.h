/// Deadlines kept as wall-clock times, which outlast a clock that ran ahead and was put right.
#pragma once

#include <optional>

#include "engine/clock.h"

namespace shelfwise {

/// A deadline later than `latest`, the furthest that its own period can reach from now, was set while the clock ran
/// ahead (a phone's clock is put right by the network, or its zone changes on a journey); left alone it would hold
/// for as long as the clock was ahead. It becomes `latest`. Answers whether it changed, so that the caller saves it.
/// A clock moved forward is taken as it is: there is no clock to trust more.
inline bool PullBackDeadline(std::optional<LocalTime>& deadline, LocalTime latest) {
  if (!deadline || *deadline <= latest) return false;
  deadline = latest;
  return true;
}

}  // namespace shelfwise
