/// Turns the mediation adapter's events into analytics and attribution: load times, errors and revenue.
#pragma once

namespace shelfwise {

class HandleMAXMessage {
 public:
  /// Once, when the app loads, whichever ad manager will run.
  static void Initialize();
};

}  // namespace shelfwise
