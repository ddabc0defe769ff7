/// The booster's one network: it keeps the last advertisement of each unit and announces what happens to a shown one.
#pragma once

#include <map>

#include "ads/booster/i_network_booster.h"
#include "ads/formats/core/singleton.h"
#include "engine/signal.h"
#include "engine/task.h"
#include "platform/booster_sdk.h"

namespace shelfwise {

// The requests' callbacks answer the one who asked, while the static events tell any listener,
// such as analytics, what happens on the screen. The events are reached without the instance.
class AdmobBooster : public INetworkBooster, public Singleton<AdmobBooster> {
 public:
  /// Raised on the main thread with the name of the booster's entry.
  using Event = Signal<const std::string&, const BoosterAdEvent&>;

  // Call it before loading: the SDK's answer comes later, and loads fail until then.
  void Initalize() override;
  // Calls `onAdLoaded` once it is known whether the unit has an advertisement to show.
  void LoadInterstitial(const std::string& adUnitId, const AdRequestInfo& request) override;
  // Calls `onAdClose` with true only if the advertisement was shown and closed.
  void ShowInterstitial(const std::string& adUnitId, const AdRequestInfo& request) override;
  void LoadReward(const std::string& adUnitId, const AdRequestInfo& request) override;
  // Here `onAdClose` gets true only if the reward was reported as well.
  void ShowReward(const std::string& adUnitId, const AdRequestInfo& request) override;

  static Event& OnInterAdPaid() { return EventOf(Format::Interstitial, Type::Paid); }
  static Event& OnInterAdClicked() { return EventOf(Format::Interstitial, Type::Clicked); }
  static Event& OnInterAdFullScreenContentOpened() { return EventOf(Format::Interstitial, Type::Opened); }
  static Event& OnInterAdFullScreenContentClosed() { return EventOf(Format::Interstitial, Type::Closed); }
  static Event& OnInterAdFullScreenContentFailed() { return EventOf(Format::Interstitial, Type::Failed); }
  static Event& OnInterAdImpressionRecorded() { return EventOf(Format::Interstitial, Type::Impression); }

  static Event& OnRewardAdPaid() { return EventOf(Format::Rewarded, Type::Paid); }
  static Event& OnRewardAdClicked() { return EventOf(Format::Rewarded, Type::Clicked); }
  static Event& OnRewardAdFullScreenContentOpened() { return EventOf(Format::Rewarded, Type::Opened); }
  // Tells nothing about the reward, which has its own event and may come later.
  static Event& OnRewardAdFullScreenContentClosed() { return EventOf(Format::Rewarded, Type::Closed); }
  static Event& OnRewardAdFullScreenContentFailed() { return EventOf(Format::Rewarded, Type::Failed); }
  static Event& OnRewardAdImpressionRecorded() { return EventOf(Format::Rewarded, Type::Impression); }
  // Raised when the reward is earned, not when the advertisement opens.
  static Event& OnRewardShow() { return EventOf(Format::Rewarded, Type::Reward); }

 private:
  using Format = BoosterAdFormat;
  using Type = BoosterAdEvent::Type;

  // The one event for this pair of format and type.
  static Event& EventOf(Format format, Type type);
  void Load(Format format, const std::string& adUnitId, const AdRequestInfo& request);
  // The strings are taken by value, because the task runs on after the caller has returned.
  Task<> Show(Format format, std::string adUnitId, AdRequestInfo request);

  // True once the SDK has answered.
  bool _initalize = false;
  /// Null for a unit that has none.
  std::map<std::pair<Format, std::string>, std::shared_ptr<BoosterAd>> ads;
};

}  // namespace shelfwise
