/// The full-screen formats on the mediation SDK.
#pragma once

#include "ads/formats/max/max_channel.h"
#include "ads/formats/policy/abstract_interstitial.h"
#include "ads/formats/policy/abstract_open_ad.h"
#include "ads/formats/policy/abstract_rewarded.h"
#include "ads/formats/policy/abstract_rewarded_interstitial.h"

namespace shelfwise {

// The base class decides when to load and show, and reaches the SDK through these private
// overrides. It also owns the `slot` that they work on.
class MaxInterstitial : public AbstractInterstitial {
 private:
  void LoadNetworkInterstitial() override;
  void ShowNetworkInterstitial() override;
  bool IsInterstitialFromNetworkReady() const override { return channel.IsReady(slot); }
  void OnSdkEvent(const SdkAdEvent& event);

  // Bound to this component, but nothing is registered with the SDK until the first load.
  MaxChannel channel{SdkAdFormat::Interstitial, {this, &MaxInterstitial::OnSdkEvent}};
};

class MaxOpenAd : public AbstractOpenAd {
 private:
  void LoadNetworkOpenAd() override;
  void ShowNetworkOpenAd() override;
  bool IsOpenAdFromNetworkReady() const override { return channel.IsReady(slot); }
  void OnSdkEvent(const SdkAdEvent& event);

  MaxChannel channel{SdkAdFormat::AppOpen, {this, &MaxOpenAd::OnSdkEvent}};
};

// Unlike the two formats above, this one may keep several advertisements, so each override is told
// which slot to work on.
class MaxRewarded : public AbstractRewarded {
 private:
  void LoadNetworkAd(AdSlot& slot) override;
  void ShowNetworkAd(AdSlot& slot) override;
  bool IsRewardedReadyToShow(const AdSlot& slot) const override { return channel.IsReady(slot); }
  void OnSdkEvent(const SdkAdEvent& event);

  // One channel serves all the slots, so `OnSdkEvent` has to find the slot that an event belongs
  // to.
  MaxChannel channel{SdkAdFormat::Rewarded, {this, &MaxRewarded::OnSdkEvent}};
};

class MaxRewardedInterstitial : public AbstractRewardedInterstitial {};

}  // namespace shelfwise
