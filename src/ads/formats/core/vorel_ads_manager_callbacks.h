/// The hub on which the second ad manager announces all that happens to its advertisements.
#pragma once

#include "ads/formats/core/ad_data.h"
#include "engine/signal.h"

namespace shelfwise {

/// What can happen to an advertisement. Only a rewarded one is ever `Complete`.
enum class AdHappening { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Paid, Closed, Complete };

// Separates the two outcomes of a load from what happens to an advertisement afterwards: true for
// Loaded and LoadFailed, false for the other six.
inline bool IsAboutLoading(AdHappening happening) {
  return happening == AdHappening::Loaded || happening == AdHappening::LoadFailed;
}

/// Every event is raised on the main thread.
class VorelAdsManagerCallbacks {
 public:
  using Event = Signal<const AdData&>;

  /// For code that treats the formats alike; the groups below name the same events.
  static Event& Of(AdFormat format, AdHappening happening);
  // The advertisement's own AdFormat picks the event, so it must be set before the call: an AdData
  // left at its default reaches the banner's subscribers. They get a reference to the caller's
  // object, not a copy made for them.
  static void Raise(AdHappening happening, const AdData& ad) { Of(ad.AdFormat, happening).Raise(ad); }

  // These are only names for pairs that Of reaches as well, so a handler added here hears what
  // Raise sends for AdFormat::Banner. CollasibleBanner is a format of its own, whose events are
  // not in this group.
  struct Banner {
    static Event& OnBannerLoadedEvent() { return Of(AdFormat::Banner, AdHappening::Loaded); }
    static Event& OnBannerLoadedFailedEvent() { return Of(AdFormat::Banner, AdHappening::LoadFailed); }
    static Event& OnBannerDisplayedEvent() { return Of(AdFormat::Banner, AdHappening::Displayed); }
    static Event& OnBannerFailedToDisplayEvent() { return Of(AdFormat::Banner, AdHappening::DisplayFailed); }
    static Event& OnBannerClickedEvent() { return Of(AdFormat::Banner, AdHappening::Clicked); }
    static Event& OnBannerPaidEvent() { return Of(AdFormat::Banner, AdHappening::Paid); }
    static Event& OnBannerClosedEvent() { return Of(AdFormat::Banner, AdHappening::Closed); }
  };

  struct OpenAd {
    static Event& OnOpenAdLoadedEvent() { return Of(AdFormat::OpenAd, AdHappening::Loaded); }
    // A failed load and a failed show are separate events in each group, so a subscriber that must
    // hear of either has to take both.
    static Event& OnOpenAdLoadedFailedEvent() { return Of(AdFormat::OpenAd, AdHappening::LoadFailed); }
    static Event& OnOpenAdDisplayedEvent() { return Of(AdFormat::OpenAd, AdHappening::Displayed); }
    static Event& OnOpenAdFailedToDisplayEvent() { return Of(AdFormat::OpenAd, AdHappening::DisplayFailed); }
    static Event& OnOpenAdClickedEvent() { return Of(AdFormat::OpenAd, AdHappening::Clicked); }
    static Event& OnOpenAdPaidEvent() { return Of(AdFormat::OpenAd, AdHappening::Paid); }
    static Event& OnOpenAdClosedEvent() { return Of(AdFormat::OpenAd, AdHappening::Closed); }
  };

  // InterstitialReward and InterstitialSplash are formats of their own and have no group; a
  // subscriber gets at their events through Of.
  struct Interstitial {
    static Event& OnInterstitialLoadedEvent() { return Of(AdFormat::Interstitial, AdHappening::Loaded); }
    static Event& OnInterstitialLoadedFailedEvent() { return Of(AdFormat::Interstitial, AdHappening::LoadFailed); }
    static Event& OnInterstitialDisplayedEvent() { return Of(AdFormat::Interstitial, AdHappening::Displayed); }
    static Event& OnInterstitialFailedToDisplayEvent() {
      return Of(AdFormat::Interstitial, AdHappening::DisplayFailed);
    }
    static Event& OnInterstitialClickedEvent() { return Of(AdFormat::Interstitial, AdHappening::Clicked); }
    static Event& OnInterstitialPaidEvent() { return Of(AdFormat::Interstitial, AdHappening::Paid); }
    static Event& OnInterstitialClosedEvent() { return Of(AdFormat::Interstitial, AdHappening::Closed); }
  };

  // The one group that names a Complete event. Of would accept that happening for another format
  // too, but would give a separate event that this group's subscribers do not hear.
  struct Rewarded {
    static Event& OnRewardedLoadedEvent() { return Of(AdFormat::Rewarded, AdHappening::Loaded); }
    static Event& OnRewardedLoadedFailedEvent() { return Of(AdFormat::Rewarded, AdHappening::LoadFailed); }
    static Event& OnRewardedDisplayedEvent() { return Of(AdFormat::Rewarded, AdHappening::Displayed); }
    static Event& OnRewardedFailedToDisplayEvent() { return Of(AdFormat::Rewarded, AdHappening::DisplayFailed); }
    static Event& OnRewardedClickedEvent() { return Of(AdFormat::Rewarded, AdHappening::Clicked); }
    static Event& OnRewardedPaidEvent() { return Of(AdFormat::Rewarded, AdHappening::Paid); }
    static Event& OnRewardedClosedEvent() { return Of(AdFormat::Rewarded, AdHappening::Closed); }
    // Separate from Closed, so a subscriber that cares about completion has to take this event and
    // cannot infer it from the close.
    static Event& OnRewardedCompleteEvent() { return Of(AdFormat::Rewarded, AdHappening::Complete); }
  };

  struct Common {
    /// Raised with whether the manager's loading overlay is now on.
    static Signal<bool>& OnToggleLoading();
  };
};

}  // namespace shelfwise
