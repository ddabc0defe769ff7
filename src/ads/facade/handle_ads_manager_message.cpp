/*
 * Connects the in-house manager's hooks to the game's overlay, popup and analytics. Start does all
 * the registering; from then on the manager drives the handlers. Load failures go only to
 * analytics, while errors for the player open a popup.
 */
#include "ads/facade/handle_ads_manager_message.h"

#include "ads/facade/ad_milestones.h"
#include "ads/mediation/ads_manager.h"
#include "services/analytics/firebase_manager.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/popup_data.h"
#include "toolkit/utils/utf8.h"

namespace shelfwise {
namespace {

constexpr std::size_t kLongestMessage = 39;

void OnInterAdClosed(AdPlacement::Type /*placement*/, bool success) {
  if (success) AdMilestones::CountClosedInterstitial();
}

void OnRewardAdClosed(AdPlacement::Type placement, const RewardResult& result) {
  // A reward advertisement that was closed without finishing leaves the total as it was.
  if (result.IsFinished()) AdMilestones::CountCompletedReward(placement.ToString());
}

}  // namespace

void HandleAdsManagerMessage::Start() {
  // The handlers are static and have no owner, which is why they can outlast this component. The
  // first three are single slots that an assignment overwrites; the other two are added as
  // subscribers.
  AdsManagerEvents& events = AdsManager::Events();
  events.onAdLoadFailed = {kNoOwner, &LogError};
  events.showErrorMessage = {kNoOwner, &ShowError};
  events.onToggleLoading = {kNoOwner, &OnToggleLoading};
  events.OnInterAdClosedEvent.Subscribe(kNoOwner, &OnInterAdClosed);
  events.OnRewardAdClosedEvent.Subscribe(kNoOwner, &OnRewardAdClosed);
}

void HandleAdsManagerMessage::LogError(const std::string& message, const std::string& placementName) {
  const std::string_view kept = FirstCharacters(message, kLongestMessage);
  // The kept text is a view, so a smaller size means that something was cut off.
  if (kept.size() < message.size()) {
    Log::Warning("Error message is longer than 40 characters. Excess characters will be trimmed");
  }
  FirebaseManager::LogEvent("AdsError_" + placementName, fbParamMessage, kept);
}

void HandleAdsManagerMessage::ShowError(const RewardResult& result, const std::string& /*placementName*/) {
  const auto text = fmt::format("There was a problem displaying this ads. {}. Please try again later.", result.message);
  Manager::Add(kMessagePopupScene, PopupData(PopupType::OK, text));
}

// Works on the same overlay path as AdsUtils::LoadSceneWithInterAd, so both concern one overlay.
void HandleAdsManagerMessage::OnToggleLoading(bool active) {
  if (active) {
    LoadingAnywhere::Show(LoadingScreenPath);
  } else {
    LoadingAnywhere::Hide(LoadingScreenPath);
  }
}

}  // namespace shelfwise
