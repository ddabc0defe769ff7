/// Takes one rewarded attempt of the in-house manager from the request to the answer.
#pragma once

#include "ads/mediation/i_ads_network_helper.h"

namespace shelfwise {

class AdsManager;

class RewardWrapper : public Owner {
 public:
  explicit RewardWrapper(AdsManager& adsManager) : _adsManager(adsManager) {}

  /// Takes the manager's overlay down at the end.
  void Reward(AdPlacement::Type placement, RewardDelegate onFinish);

 private:
  Task<> CoReward(AdPlacement::Type placement, RewardDelegate onFinish);
  void Finish(AdPlacement::Type placement, const RewardDelegate& onFinish, const RewardResult& result);

  AdsManager& _adsManager;
};

}  // namespace shelfwise
