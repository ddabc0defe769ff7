/*
 * Carries a format's single advertisement from load request to display. A request settles the ad
 * unit and whether a load is needed; the load and show steps then arm time-outs, whose expiry goes
 * through the same `Report` as other news. `Report` raises the public event first and only then
 * lets the derived format react through `Handle`.
 */
#include "ads/formats/policy/single_slot_format.h"

#include "ads/formats/config/ads_config_wraper.h"
#include "ads/formats/config/network_factory.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/manager/vorel_ads_manager.h"

namespace shelfwise {

std::string SingleSlotFormat::ChooseAdUnit(const std::string& placementID) const {
  const AdFormat format = slot.adData.AdFormat;
  // Under the waterfall the failed loads since the last success select the unit, so a request made
  // after failures can get a different one.
  const std::string id = AdsConfigWraper::IsUsingWaterfall()
                             ? AdsConfigWraper::GetWaterfallID(format, slot.LoadRetryAttempts)
                             : NetworkFactory::GetNetWorkAdID(placementID);
  return AdsConfigWraper::IsIDValid(id) ? id : NetworkFactory::GetFormatID(format);
}

bool SingleSlotFormat::AcceptLoadRequest(const std::string& placementID) {
  slot.adData.PlacementID = placementID;
  const std::string id = ChooseAdUnit(placementID);
  // An empty choice keeps the unit already on file.
  if (!id.empty() && id != slot.adData.AdID) {
    slot.adData.AdID = id;
    slot.Status = AdStatus::NotLoaded;
  }
  if (slot.Status == AdStatus::Loaded && !IsReady()) slot.Reset();  // It has expired.
  return slot.Status == AdStatus::NotLoaded;
}

void SingleSlotFormat::StartLoad() {
  if (VorelAdsManager::CanConnectToInternet()) return Load();
  slot.adData.ErrorReason = "Cant Connect To Internet";
  Report(AdHappening::LoadFailed);
}

void SingleSlotFormat::BeginNetworkLoad() {
  slot.BeginLoad({this, &SingleSlotFormat::OnLoadTimeout});
  AdData& ad = slot.adData;
  if (!AdsConfigWraper::IsIDValid(ad.AdID)) ad.AdID = NetworkFactory::GetFormatID(ad.AdFormat);
}

void SingleSlotFormat::BeginNetworkShow() {
  slot.Status = AdStatus::Showed;
  displayTimeout = RunAfter(kDisplayTimeout, {this, &SingleSlotFormat::OnDisplayTimeout});
}

void SingleSlotFormat::OnLoadTimeout() {
  slot.adData.ErrorReason = kLoadTimeoutReason;
  Report(AdHappening::LoadFailed);
}

void SingleSlotFormat::OnDisplayTimeout() {
  slot.adData.ErrorReason = kDisplayTimeoutReason;
  Report(AdHappening::DisplayFailed);
}

bool SingleSlotFormat::Concerns(const std::string& adUnitId, AdHappening happening) const {
  // Only news of loading is matched against the unit; news of a show passes whatever id comes with
  // it.
  if (!IsAboutLoading(happening)) return true;
  if (adUnitId != slot.adData.AdID) return false;
  // An advertisement that loads after its time-out still serves; a failure then would only stretch the back-off.
  return happening == AdHappening::Loaded ? slot.Status != AdStatus::Showed : slot.Status == AdStatus::IsLoading;
}

void SingleSlotFormat::Report(AdHappening happening) {
  // Cancelled before subscribers and `Handle` run, so a show that they start keeps its own
  // time-out.
  if (!IsAboutLoading(happening)) displayTimeout.Cancel();
  VorelAdsManagerCallbacks::Raise(happening, slot.adData);
  Handle(happening);
}

}  // namespace shelfwise
