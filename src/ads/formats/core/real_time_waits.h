/// The waits of the advertising code, which go on while its overlay has stopped game time.
#pragma once

#include <functional>

#include "engine/callback.h"
#include "engine/task.h"

namespace shelfwise {

struct Polling {
  /// Seconds between two looks.
  double step = 0.1;
  /// Seconds after which it gives up.
  double budget = 0;
};

/// Looks at once and then at every step. Ends with whether the condition holds, or with its owner.
Task<bool> PollUntil(const Owner& owner, Polling polling, std::function<bool()> condition);

/// Runs `action` after so many real seconds in the foreground, unless the task is cancelled first.
Task<> RunAfter(double seconds, Callback<> action);

/// Seconds that a network gets to answer a show. After them the show counts as failed, so that the player can go on.
inline constexpr double kDisplayTimeout = 10;
inline constexpr auto kDisplayTimeoutReason = "Display timeout";

/// Seconds that a network gets to answer a load. After them the load counts as failed and is retried like any other,
/// so that one load that is never answered does not keep its format from loading for the rest of the run. Generous,
/// because a show has a wait of its own.
inline constexpr double kLoadTimeout = 30;
inline constexpr auto kLoadTimeoutReason = "Self timeout";

/// A network may report a reward just after the advertisement has closed.
inline constexpr Polling kLateRewardWait{.step = 0.05, .budget = 0.5};

}  // namespace shelfwise
