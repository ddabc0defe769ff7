/// Reads the placements' remote settings once the fetch has ended, and hands them to the in-house manager.
#pragma once

#include "ads/mediation/remote_config_ads_placement_data.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

/// With no usable value no placement is hidden, and each has the default networks and the general spacing.
class RemoteConfigAdsPlacement : public Component {
 public:
  std::string adsPlacementConfigKey = "ads_placement_config_2";

  /// Null when there is none.
  static RemoteConfigAdsPlacement* Instance();
  /// Calls back with the fetch's success: at once when the settings have been read, else when they are.
  static void CheckAndHandleFetchConfig(Callback<void(bool)> callback);
  static bool HasInitialized(bool logError = false);
  static Signal<bool>& OnRemoteConfigFetchCompleted();

  /// Null, and logged, for a placement without a record.
  const RemoteConfigAdsPlacementData* GetPlacementConfigData(AdPlacement::Type placement) const;
  bool CheckHideAds(AdPlacement::Type placement) const;
  /// Null for a placement without a record.
  const std::vector<CustomMediation::AD_NETWORK>* GetAdsNetworkPriority(AdPlacement::Type placement) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetupRemoteConfig(bool isSuccess);
  bool ReadConfig();

  PlacementConfig configData;
};

}  // namespace shelfwise
