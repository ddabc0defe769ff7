#include "ads/consent/button_show_consent_form.h"

#include "ads/consent/ump_manager.h"
#include "engine/interface/button.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/popup_data.h"

namespace shelfwise {
namespace {

/// The SDK does not say when its form has appeared. By now it covers the overlay, or it is not coming.
constexpr float kLongestOverlaySeconds = 10;

Task<> LiftOverlayAfterAWhile() {
  co_await RealSeconds(kLongestOverlaySeconds);
  UMPManager::Events().OnToggleLoading.Raise(false);
}

}  // namespace

void ButtonShowConsentForm::Start() {
  if (autoAddListener) Ref(Object().Get<Button>())->onClick.Subscribe(this, &ButtonShowConsentForm::LoadAndShow);
  if (disableIfNotRequired &&
      UMPManager::GetConsentRequirement().requirement == PrivacyOptionsRequirementStatus::NotRequired) {
    Object().SetActive(false);
  }
}

void ButtonShowConsentForm::LoadAndShow() {
  UMPManager::Events().OnToggleLoading.Raise(true);
  // Not owned by the button: the overlay must come down even if its screen has gone.
  const auto onCompleted = [button = Ref(this), timeout = LiftOverlayAfterAWhile()](const ConsentCallbackData& data) {
    if (button) button->HandleResult(data);
    if (!timeout.IsRunning()) return;
    timeout.Cancel();
    UMPManager::Events().OnToggleLoading.Raise(false);
  };
  UMPManager::ShowConsentForm({kNoOwner, onCompleted});
}

void ButtonShowConsentForm::Show() { UMPManager::ShowConsentForm({this, &ButtonShowConsentForm::HandleResult}); }

void ButtonShowConsentForm::HandleResult(const ConsentCallbackData& data) {
  if (data.HasError()) onShowError.Raise("CMP Form not supported on this device. " + data.Message);
}

void UmpErrorButtonEventHandler::Awake() {
  Ref(Object().Get<ButtonShowConsentForm>())->onShowError.Subscribe(this, [](const std::string& message) {
    Manager::Add(kMessagePopupScene, PopupData(PopupType::OK, message));
  });
}

}  // namespace shelfwise
