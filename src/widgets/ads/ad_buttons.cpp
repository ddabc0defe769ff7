/*
 * Builds buttons whose work is done by components from the advertising layers, added to the
 * button's own object. The reward and debug buttons subscribe a component's method to onClick,
 * while the privacy button only receives its components. Callers get the button back and can
 * adjust it further.
 */
#include "widgets/ads/ad_buttons.h"

#include "ads/consent/button_show_consent_form.h"
#include "ads/consent/ump_debugger.h"
#include "ads/formats/manager/vorel_ads_consent_button.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/mediation/debug_max_button.h"
#include "services/remote_config/remote_config_key.h"
#include "widgets/ads/reward_ad_coin.h"
#include "widgets/kit/indicators.h"
#include "widgets/kit/pictures.h"
#include "widgets/kit/shortcut.h"

namespace shelfwise {
namespace {

/// A button that calls `action` of a new component beside it.
template <class Behaviour>
ui::KitButton& ButtonWith(ui::Node parent, const ui::ButtonOptions& options, void (Behaviour::*action)()) {
  // The component is added to the button's object and is also the subscriber, so the caller has
  // nothing to keep. Behaviour is deduced from the method passed in.
  ui::KitButton& button = ui::Button(parent, options);
  button.onClick.Subscribe(&button.Object().Add<Behaviour>(), action);
  return button;
}

}  // namespace

ui::KitButton& AddPrivacyOptionsButton(ui::Node parent) {
  // Not by the switch alone: when that arrives late, it is the in-house manager that has asked for consent.
  const bool secondManager = *RemoteConfigKey::IS_USING_VOREL_ADSMANAGER && VorelAdsManager::Instance().IsItitialized();
  // Decided once, when the button is built: one made before the second manager is initialised
  // keeps the other form's components, even if the switch is already on. The name follows the same
  // choice.
  const char* const name = secondManager ? "ShowConsentForm" : "LoadAndShow";
  auto& button = ui::Button(parent, {.name = name, .label = "Privacy options", .shape = ui::ButtonShape::Link});
  if (secondManager) {
    button.Object().Add<VorelAdsConsentButton>();
  } else {
    button.Object().Add<ButtonShowConsentForm>();
    button.Object().Add<UmpErrorButtonEventHandler>();
  }
  return button;
}

ui::KitButton& AddRewardAdCoinButton(ui::Node parent, ui::Spot at) {
  // Reads the amount from a temporary RewardAdCoin, so the label shows the default of the
  // component that is added below; a default of 50 would read "+50". An amount changed later on
  // that component does not reach the label.
  const std::string amount = "+" + std::to_string(RewardAdCoin()._moneyRewardAmount);
  ui::KitButton& button = ui::Shortcut(parent, "OnWatchRewardAd", "Icons/coins_small", amount, at);
  ui::Picture(ui::Badge(button, {.tone = Tone::Green, .size = Vec2(80)}).root, "Icons/video", {.size = Vec2(48)});
  // Subscribed by hand because ButtonWith makes a plain button, and this one is a shortcut with an
  // icon and a badge.
  button.onClick.Subscribe(&button.Object().Add<RewardAdCoin>(), &RewardAdCoin::OnWatchRewardAd);
  return button;
}

// The name matches the method called, as in the consent button below; the default size is a zero
// vector.
ui::KitButton& AddMediationDebuggerButton(ui::Node parent, Vec2 size) {
  return ButtonWith(parent, {.name = "ShowMediationDebugger", .label = "Ad debugger", .tone = Tone::Blue, .size = size},
                    &DebugMAXButton::ShowMediationDebugger);
}

ui::KitButton& AddConsentDebugButton(ui::Node parent, Vec2 size) {
  return ButtonWith(parent, {.name = "ShowDebugMenu", .label = "Consent devices", .tone = Tone::Blue, .size = size},
                    &ButtonShowDebugMenu::ShowDebugMenu);
}

}  // namespace shelfwise
