/// Hands the push token to the attribution service, which finds out by it when the app is uninstalled.
#pragma once

namespace shelfwise {

class UninstallMeasurement {
 public:
  /// Begins once the analytics service is ready, which push messaging needs.
  static void Init();
};

}  // namespace shelfwise
