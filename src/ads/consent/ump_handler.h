/// The start-up's consent step, and the analytics of the player's consent.
#pragma once

#include <optional>

#include "engine/task.h"

namespace shelfwise {

class UmpHandler {
 public:
  /// Initialises the in-house ad manager and waits a bounded time for its SDK, which may be asking for consent. Once a
  /// launch.
  static Task<> CoInitUmp();
  static void LogConsentChoice(std::optional<bool> consented);
};

}  // namespace shelfwise
