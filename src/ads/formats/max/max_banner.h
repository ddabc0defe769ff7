/// The banner format on the mediation SDK.
#pragma once

#include "ads/formats/max/max_channel.h"
#include "ads/formats/policy/abstract_banner.h"

namespace shelfwise {

class MaxBanner : public AbstractBanner {
 public:
  void ToggleAutoRefreshBanner(bool on) override;
  void ManualRefreshBanner() override;

 protected:
  /// The key B logs the banner's size.
  void Update() override;

 private:
  void LoadNetworkBanner() override;
  void ShowNetworkBanner() override;
  void HideNetworkBanner() override;
  bool CanShowBanner() const override { return channel.IsListening(); }
  void OnSdkEvent(const SdkAdEvent& event);
  const std::string& AdUnit() const { return bannerAdData.adData.AdID; }

  MaxChannel channel{SdkAdFormat::Banner, {this, &MaxBanner::OnSdkEvent}};
};

}  // namespace shelfwise
