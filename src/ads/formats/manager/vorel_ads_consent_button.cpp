/*
 * Looks once, at its start, whether the manager reports the GDPR geography, which takes an
 * initialised manager; otherwise it hides the whole object.
 */
#include "ads/formats/manager/vorel_ads_consent_button.h"

#include "ads/formats/manager/vorel_ads_manager.h"
#include "engine/interface/button.h"

namespace shelfwise {

void VorelAdsConsentButton::Start() {
  if (!VorelAdsManager::Instance().IsUserInGDPRGeography()) return Object().SetActive(false);
  const Ref<Button> button = Object().Get<Button>();
  button->onClick.Subscribe(this, [] { VorelAdsManager::Instance().ShowConsentForm(nullptr); });
}

}  // namespace shelfwise
