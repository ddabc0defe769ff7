/// Pays coins for a rewarded advertisement, flying them from its object to the counter.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class RewardAdCoin : public Component {
 public:
  int _moneyRewardAmount = 120;

  void OnWatchRewardAd();

 private:
  void OnRewardClaimed(bool granted);
};

}  // namespace shelfwise
