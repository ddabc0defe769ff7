/*
 * Waits for the Firebase fetch, reads the placements' settings from one text value and hooks the
 * lookups into `AdsManager`. `Awake` claims the sole instance and `Start` begins the wait;
 * `SetupRemoteConfig` then reads, installs the hooks, records the outcome and tells the
 * subscribers, in that order. The outcome and the signal live in run-local state, not in the
 * component, so the static functions work without an instance.
 */
#include "ads/mediation/remote_config_ads_placement.h"

#include "ads/mediation/ads_manager.h"
#include "engine/run_local.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

struct State {
  Ref<RemoteConfigAdsPlacement> instance;
  // Empty until the fetch has ended, then its success. `HasInitialized` gives false both for empty
  // and for failed.
  std::optional<bool> initSuccess;
  Signal<bool> onRemoteConfigFetchCompleted;
};
const RunLocal<State> state;

}  // namespace

RemoteConfigAdsPlacement* RemoteConfigAdsPlacement::Instance() { return state->instance.Get(); }
Signal<bool>& RemoteConfigAdsPlacement::OnRemoteConfigFetchCompleted() { return state->onRemoteConfigFetchCompleted; }

void RemoteConfigAdsPlacement::CheckAndHandleFetchConfig(Callback<void(bool)> callback) {
  if (state->initSuccess.has_value()) return callback(HasInitialized(true));
  OnRemoteConfigFetchCompleted().Subscribe(std::move(callback));
}

bool RemoteConfigAdsPlacement::HasInitialized(bool logError) {
  const bool initialized = state->initSuccess.value_or(false);
  if (!initialized && logError) Log::Info("Remote config for ads manager has not initialized successfully.");
  return initialized;
}

void RemoteConfigAdsPlacement::Awake() { ClaimSoleInstance(state->instance, *this); }

void RemoteConfigAdsPlacement::Start() {
  // A component that did not win the claim in `Awake` must not install its own hooks over those of
  // the sole instance.
  if (Instance() != this) return;
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig({this, &RemoteConfigAdsPlacement::SetupRemoteConfig});
}

void RemoteConfigAdsPlacement::SetupRemoteConfig(bool isSuccess) {
  // Reading is tried even after a failed fetch, as the helper may still have a value. If it cannot
  // be read, the manager's hooks stay as they were.
  if (ReadConfig()) {
    AdsManager& manager = AdsManager::Instance();
    manager.configPlacementHideAds = {this, &RemoteConfigAdsPlacement::CheckHideAds};
    manager.configPlacementAdsNetworkPriority = {this, &RemoteConfigAdsPlacement::GetAdsNetworkPriority};
  }
  // Set before the signal, so that a subscriber which calls `CheckAndHandleFetchConfig` again is
  // answered at once instead of waiting for a signal that is already being raised.
  state->initSuccess = isSuccess;
  OnRemoteConfigFetchCompleted().Raise(isSuccess);
}

bool RemoteConfigAdsPlacement::ReadConfig() {
  const std::string text = FirebaseRemoteConfigHelper::GetString(adsPlacementConfigKey, "");
  if (text.empty()) {
    Log::Error("RemoteConfigAdsPlacement: ads_placement_config is null");
    return false;
  }
  try {
    // Assigned only after the whole text has been parsed, so a malformed value leaves the earlier
    // settings untouched.
    configData = ParsePlacementConfig(text);
    return true;
  } catch (const std::exception& error) {
    Log::Error("RemoteConfigAdsPlacement: ignoring the malformed '{}': {}", adsPlacementConfigKey, error.what());
    return false;
  }
}

const RemoteConfigAdsPlacementData* RemoteConfigAdsPlacement::GetPlacementConfigData(
    AdPlacement::Type placement) const {
  const auto found = configData.find(placement.ToString());
  if (found != configData.end()) return &found->second;
  Log::Error("Config for placement {} not found", placement.ToString());
  return nullptr;
}

bool RemoteConfigAdsPlacement::CheckHideAds(AdPlacement::Type placement) const {
  const auto* record = GetPlacementConfigData(placement);
  // A placement without a record counts as not hidden.
  return record && !record->show;
}

const std::vector<CustomMediation::AD_NETWORK>* RemoteConfigAdsPlacement::GetAdsNetworkPriority(
    AdPlacement::Type placement) const {
  if (const auto* record = GetPlacementConfigData(placement)) return &record->GetAdNetworkPriority();
  Log::Error("Config for placement {} not found. Check Firebase remote config.", placement.ToString());
  return nullptr;
}

}  // namespace shelfwise
