/// Shows one banner with a background behind it, and reloads it after a failure.
#pragma once

#include <string>

#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/policy/ad_slot.h"
#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

/// How a banner is asked for. A request that differs in any of these makes a new one.
struct BannerOptions {
  bool IsCollapsible = false;
  BannerSize size = BannerSize::Adaptive;
  BannerPosition position = BannerPosition::Bottom;

  bool operator==(const BannerOptions&) const = default;
};

class AbstractBanner : public Component {
 public:
  /// It appears when it has loaded. An empty placement id shows the existing banner again.
  void ShowBanner(const std::string& placementID, BannerOptions options);
  void HideBanner();
  /// Does nothing: the banner is kept for the next show.
  void DestroyBanner() {}
  /// Whether the game wants it on screen.
  bool IsBannerOn() const { return isBannerOpened; }
  /// Whether the existing banner is the one that such a request asks for.
  bool CheckIfCanShowBanner(const std::string& placementID, BannerOptions options) const;

  virtual void ToggleAutoRefreshBanner(bool on) = 0;
  virtual void ManualRefreshBanner() = 0;

 protected:
  virtual void LoadNetworkBanner();
  virtual void ShowNetworkBanner();
  virtual void HideNetworkBanner();
  virtual void DestroyNetworkBanner();
  virtual bool CanShowBanner() const = 0;

  /// Acts on what has happened to the banner, then announces it.
  void Report(AdHappening happening);

  AdSlot bannerAdData{AdFormat::Banner};
  BannerOptions bannerOptions;
  Vec2 BannerSizeInPixels{0};

 private:
  void OnBannerAdLoaded();
  void OnBannerAdLoadedFail();
  void ToggleBackground(bool on) const;

  bool isBannerOpened = false;
  /// While set, asking for the same banner again does nothing.
  bool isRequestedOrShown = false;
};

}  // namespace shelfwise
