/// What is known of the advertisement in one slot; it travels with every event of the hub.
#pragma once

#include <string>

#include "ads/formats/core/ad_enums.h"
#include "engine/clock.h"

namespace shelfwise {

inline constexpr double kMicrosPerUnit = 1e6;

/// Its format changes and reuses it, so a subscriber copies what it wants to keep.
struct AdData {
  /// The `RevenueSource` of what the mediation SDK has paid.
  static constexpr auto kMediationSource = "Max";

  std::string PlacementID = "not_set";
  /// The ad unit; empty for none.
  std::string AdID;
  shelfwise::AdFormat AdFormat = AdFormat::Banner;
  std::string PrecisionType;
  /// As reported with the load.
  double RevenueInitMicros = 0;
  double RevenueMicros = 0;
  std::string AdSourceID = "unknown";
  std::string AdSourceName = "unknown";
  /// Milliseconds from the request to the load.
  double LoadTime = 0;
  std::string ErrorReason = "unknown";
  std::string RevenueBoosterCheck = "false";
  std::string RevenueSource = "unknown";
  std::string SdkType = "default";
  LocalTime RequestTime = Clock::Now();
  LocalTime ExpiredTime = Clock::Now();

  /// Sets `LoadTime` for a load that has just ended.
  void MeasureLoadTime() { LoadTime = std::chrono::duration<double, std::milli>(Clock::Now() - RequestTime).count(); }
};

}  // namespace shelfwise
