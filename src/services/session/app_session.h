/// Counts the launches of the game; most analytics events carry the number.
#pragma once

#include "services/const.h"

namespace shelfwise {

class AppSession {
 public:
  static constexpr auto PREF_OPEN_COUNT = Const::PREF_OPEN_COUNT;
  static constexpr auto EVENT_NAME = "Camp_session_{0}";

  /// 1 in the first launch; 0 before the start-up has counted it.
  static int GetSessionNumber();
  /// Counts this launch. Each of the first five is reported to analytics.
  static void IncreaseSessionNumber();

 private:
  static void OnFirebaseReady(bool ready);
};

}  // namespace shelfwise
