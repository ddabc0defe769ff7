/// Reports what the booster earns, beside what the ordinary advertisements are worth.
#pragma once

namespace shelfwise {

class HandleAdmobBooster {
 public:
  /// Subscribes for the rest of the run. Call it once when the app loads, whichever ad manager will run.
  static void Initialize();
};

}  // namespace shelfwise
