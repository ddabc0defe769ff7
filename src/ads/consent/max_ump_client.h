/// The consent client over the mediation SDK's own form.
#pragma once

#include "ads/consent/i_ump_client.h"

namespace shelfwise {

class MaxUmpClient : public IUmpClient {
 public:
  /// The SDK asks for consent as it starts, so this never calls back.
  void InitConsentRequest(ConsentCallback callback) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback callback) override;
  ConsentRequirement GetConsentRequirement() const override;
  void ShowConsentForm(ConsentCallback callback) override;
  /// There is nothing to load: it succeeds at once.
  void LoadConsentForm(ConsentCallback callback) override;

 private:
  void OpenForm(ConsentCallback callback);
};

}  // namespace shelfwise
