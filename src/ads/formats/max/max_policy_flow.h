/// The consent flow of the mediation SDK.
#pragma once

#include "ads/formats/policy/abstract_policy_flow.h"

namespace shelfwise {

class MaxPolicyFlow : public AbstractPolicyFlow {
 public:
  void ShowConsentForm(Callback<void(bool)> onShown) override;
  bool IsUserInGDPRGeography() const override;
};

}  // namespace shelfwise
