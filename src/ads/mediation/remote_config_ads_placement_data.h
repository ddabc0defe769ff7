/// One placement's remote settings, and the reader of the value that holds them all.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/custom_mediation.h"

namespace shelfwise {

struct RemoteConfigAdsPlacementData {
  int placementID = 0;
  bool show = false;
  /// The networks in the order tried. Every record that was read has one.
  std::optional<std::vector<CustomMediation::AD_NETWORK>> priority;
  /// Seconds. Above 0 it replaces the general spacing of interstitials.
  float timeBetweenShow = 0;

  const std::vector<CustomMediation::AD_NETWORK>& GetAdNetworkPriority() const { return priority.value(); }
  std::string ToString() const;

  static void Fields(auto& self, auto&& field) {
    field("placementID", self.placementID);
    field("show", self.show);
    field("priority", self.priority);
    field("timeBetweenShow", self.timeBetweenShow);
  }
};

/// By the placement's text form.
using PlacementConfig = std::map<std::string, RemoteConfigAdsPlacementData, std::less<>>;

/// Reads an object whose last member is an array of records. Raises a `std::exception` with the reason for anything
/// else, for a record without "priority" and for a placement that stands twice.
PlacementConfig ParsePlacementConfig(std::string_view text);

}  // namespace shelfwise
