/// The place of the rewarded interstitial among a network's formats. The game shows none.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class AbstractRewardedInterstitial : public Component {};

}  // namespace shelfwise
