/// The facade over the consent platform.
#pragma once

#include <memory>

#include "ads/consent/i_ump_client.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class UMPManager : public Component {
 public:
  using CallbackData = ConsentCallbackData;

  /// All are raised on the main thread.
  struct FormEvents {
    Signal<> OnFormShown;
    Signal<const CallbackData&> OnFormClosed;
    Signal<const CallbackData&> OnFormError;
    Signal<bool> OnToggleLoading;
  };

  /// Made when there is none.
  static UMPManager& Instance();
  static FormEvents& Events();

  static ConsentRequirement GetConsentRequirement();
  static bool RequiredToShowForm();
  static void InitConsentRequest(ConsentCallback callback);
  static void LoadConsentForm(ConsentCallback callback);
  static void ShowConsentForm(ConsentCallback callback);
  static void LoadAndShowConsentFormIfRequired(ConsentCallback callback);

 protected:
  void Awake() override;

 private:
  std::unique_ptr<IUmpClient> _client;
};

}  // namespace shelfwise
