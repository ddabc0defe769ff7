/// Keeps one interstitial and one rewarded advertisement ready that earn more than the second ad manager's own.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ads/booster/ad_booster_config.h"
#include "ads/booster/i_network_booster.h"
#include "ads/formats/core/mono_singleton.h"

namespace shelfwise {

/// The first eCPM reported for a format becomes its floor. The booster then tries a ladder of units above the floor,
/// from the top down and over again, until one loads.
class AdsBoosterRevenue : public MonoSingleton<AdsBoosterRevenue> {
 public:
  static constexpr auto kTypeName = "AdsBoosterRevenue";

  enum class AdState { Notset, Ready2Load, Loading, Ready2Show, Showing };

  /// Reads the remote settings; later calls do nothing.
  void Init();
  bool Initalize() const { return initialized; }
  /// False once the remote settings have switched it off.
  bool Active() const { return active; }

  /// To be called with the eCPM of each advertisement that the manager loads.
  void ActivateInterstitialBooster(float eCPM) { Activate(AdType::Interstitial, eCPM); }
  void ActivateRewardBooster(float eCPM) { Activate(AdType::Rewarded, eCPM); }

  /// Starts a load cycle unless one runs, or the format's advertisement is ready or on screen.
  void LoadAdBooster(AdType type);
  bool CanShowAdBooster(AdType type) const;
  /// `onAdClose` runs once; with true when the advertisement was shown and earned the reward it has, if any.
  void ShowAdBooster(const std::string& placementID, AdType type, Callback<void(bool)> onAdClose);

  /// Null for a format that has no units.
  AdBoosterConfig* FindBoosterConfig(AdType type);
  float GetMin_eCPM(AdType type);
  void SetNumberLoadAd(AdType type, int count);
  void Set_eCPM_RatioIncrease(AdType type, float ratio);

 protected:
  void Awake() override;
  /// The keys Y and R report a made-up eCPM, for an interstitial and a rewarded advertisement.
  void Update() override;

 private:
  struct FormatState {
    AdState state = AdState::Notset;
    /// Loaded and not yet shown.
    std::optional<AdBoosterInfo> result;
    int recordTime = 0;
  };

  bool SetupAdsBoosterInfo();
  void Activate(AdType type, float eCPM);
  /// False for a format that may load nothing, whose floor stays unset.
  bool SetMin_eCPM(AdType type, float eCPM);
  Task<> RunLoadCycle(AdType type, std::vector<AdBoosterInfo> candidates);
  Task<bool> LoadUnit(AdBoosterInfo unit);

  bool initialized = false;
  bool active = true;
  float timeBetweenLoadAd = 5;
  std::map<AdType, AdBoosterConfig> _adsBoosterConfig;
  std::map<booster::AdsNetwork, Ref<INetworkBooster>> _networksInGame;
  std::map<AdType, FormatState> formats;
};

}  // namespace shelfwise
