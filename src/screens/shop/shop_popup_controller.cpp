/*
 * Arranges the shop's entries for the scenario it was opened with and reveals further ones on
 * request. OnActive stores the context, ScenarioEntries picks the matching list from it, and
 * OnActive then orders and shows that list. Start reports the tracking name of whatever context is
 * stored by then.
 */
#include "screens/shop/shop_popup_controller.h"

#include "engine/interface/button.h"
#include "engine/scene_object.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "services/session/app_session.h"

namespace shelfwise {
namespace {

/// An entry with this in its name keeps its place in every scenario.
constexpr auto kFixedEntryMark = "Coin";

}  // namespace

void ShopPopupController::OnActive(const std::any& data) {
  // Data of another type, or none, leaves the stored context as it was.
  if (const auto* context = std::any_cast<Context>(&data)) _context = *context;
  int place = 0;
  for (const auto& entry : ScenarioEntries()) {
    if (entry->Name().find(kFixedEntryMark) == std::string::npos) entry->SetSiblingIndex(place);
    entry->SetActive(true);
    // A fixed entry still uses up its number: if the second of three is fixed, the others get
    // indices 0 and 2.
    ++place;
  }
}

const ShopPopupController::Entries& ShopPopupController::ScenarioEntries() const {
  switch (_context.SortScenario) {
    case SortScenario::BuyBooster:
      return _showBuyBooster;
    case SortScenario::BuyPowerup:
      return _showBuyPowerup;
    default:
      return _showDefault;
  }
}

void ShopPopupController::Start() {
  _seeMoreButton->onClick.Subscribe(this, &ShopPopupController::OnSeeMoreButton);
  FirebaseManager::LogEvent(TrackingName::Popup_Shop_Show,
                            {{TrackingParameter::session_number, AppSession::GetSessionNumber()},
                             {TrackingParameter::context, _context.ContextTrackingName}});
}

void ShopPopupController::OnSeeMoreButton() {
  for (const auto& entry : _hiddenShopItems) entry->SetActive(true);
  _seeMoreButton->Object().SetActive(false);
}

}  // namespace shelfwise
