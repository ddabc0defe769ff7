/// What the revenue booster asks of an ad network.
#pragma once

#include <string>

#include "engine/callback.h"

namespace shelfwise {

/// Both callbacks are called on the main thread, perhaps inside the request.
struct AdRequestInfo {
  /// Of the booster's entry; the network's events carry it.
  std::string name;
  /// Whether the load succeeded. It may never be called.
  Callback<void(bool)> onAdLoaded = {};
  /// Called once: with true when the advertisement was shown and, if it is a rewarded one, earned its reward.
  Callback<void(bool)> onAdClose = {};
};

class INetworkBooster : public Owner {
 public:
  virtual void Initalize() = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequestInfo& request) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const AdRequestInfo& request) = 0;
  virtual void LoadReward(const std::string& adUnitId, const AdRequestInfo& request) = 0;
  virtual void ShowReward(const std::string& adUnitId, const AdRequestInfo& request) = 0;
};

}  // namespace shelfwise
