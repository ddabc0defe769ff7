/// Opens the mediation SDK's debugger, for a button of a debug screen.
#pragma once

#include "ads/mediation/max_ads_wrapper.h"

namespace shelfwise {

class DebugMAXButton : public Component {
 public:
  void ShowMediationDebugger() { MAXAdsWrapper::ShowMediationDebugger(); }
};

}  // namespace shelfwise
