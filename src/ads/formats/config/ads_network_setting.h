/// The shipped settings of the second ad manager's network: which one runs, and its ad units.
#pragma once

#include <string>
#include <vector>

#include "ads/formats/core/ad_enums.h"
#include "engine/json.h"

namespace shelfwise {

struct PlacementIDsData {
  /// Only a label.
  std::string PlacementName;
  std::string PlacementID;

  static void Fields(auto& self, auto&& field) {
    field("PlacementName", self.PlacementName);
    field("PlacementID", self.PlacementID);
  }
};

/// One ad unit and the placements that use it.
struct AdsIDsData {
  AdFormat AdType = AdFormat::Banner;
  std::string AndroidAdID;
  std::vector<PlacementIDsData> AdsPlacementIDs;

  static void Fields(auto& self, auto&& field) {
    field("AdType", self.AdType);
    field("AndroidAdID", self.AndroidAdID);
    field("AdsPlacementIDs", self.AdsPlacementIDs);
  }
};

struct AdsNetworkSetting {
  static constexpr auto SettingsFile = "NetworkConfig";

  AdsNetwork SelectedNework = AdsNetwork::GoogleAdmob;
  std::vector<AdsIDsData> AdsFormatIDs;

  /// Null, logged, when the asset is missing or malformed.
  static const AdsNetworkSetting* LoadInstance();
  static AdsNetworkSetting FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) {
    field("SelectedNework", self.SelectedNework);
    field("AdsFormatIDs", self.AdsFormatIDs);
  }
};

}  // namespace shelfwise
