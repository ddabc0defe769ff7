/// The local consent platform: a form that asks, and the plug-in that reads the stored choice.
#pragma once

#include <optional>

#include "engine/callback.h"
#include "host/local/service_context.h"
#include "platform/consent_plugin.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

/// The choice is kept in the preference store. Main thread only.
class LocalConsent : public ConsentPlugin, public Owner {
 public:
  explicit LocalConsent(ServiceContext context) : context(std::move(context)) {}

  /// True too for a player who need not be asked and has not refused.
  bool CanShowAds() const override;
  bool IsGdpr() const override;
  /// Whether the player must be asked and has not chosen yet.
  bool MustAsk() const;

  /// Opens the form as the "consent" service is told to. `done` runs when the player has chosen, or with the error.
  void ShowForm(Callback<void(std::optional<SdkError>)> done);

 private:
  ServiceContext context;
};

}  // namespace shelfwise
