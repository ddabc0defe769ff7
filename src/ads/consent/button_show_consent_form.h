/// Makes the `Button` of its object open the consent form again.
#pragma once

#include "ads/consent/i_ump_client.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class ButtonShowConsentForm : public Component {
 public:
  using ConsentFormShowFailed = Signal<const std::string&>;

  /// Deactivates the object for a player who need not be asked.
  bool disableIfNotRequired = true;
  bool autoAddListener = true;
  ConsentFormShowFailed onShowError;

  /// Behind the loading overlay.
  void LoadAndShow();
  void Show();

 protected:
  void Start() override;

 private:
  void HandleResult(const ConsentCallbackData& data);
};

/// Beside a `ButtonShowConsentForm`, shows its errors in a popup.
class UmpErrorButtonEventHandler : public Component {
 protected:
  void Awake() override;
};

}  // namespace shelfwise
