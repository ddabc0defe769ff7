/// A network's way of asking the user for consent.
#pragma once

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

class AbstractPolicyFlow : public Component {
 public:
  virtual void InitPolicyFlow() {}
  /// Lets a user who has already chosen choose again; `onShown` gets false when the form could not be shown.
  virtual void ShowConsentForm(Callback<void(bool)> onShown) = 0;
  virtual void ResetForm() {}
  virtual bool IsUserInGDPRGeography() const = 0;
  /// No flow reports this; the network's SDK heeds the user's choice by itself.
  bool CanRequestAds() const { return false; }
};

}  // namespace shelfwise
