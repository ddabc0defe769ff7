/*
 * Turns the settings asset and the remote configuration into answers: the manager that runs a
 * network, and the ad unit ids of a placement or a format. The shipped units are read from the ads
 * manager's settings at each call, so nothing is cached here. Both ways to an id ask for a valid
 * custom id of the format and fall back on the shipped units. A missing asset counts as one
 * without units, and so yields no shipped id.
 */
#include "ads/formats/config/network_factory.h"

#include <algorithm>
#include <span>

#include "ads/formats/config/ads_config_wraper.h"
#include "ads/formats/config/ads_network_setting.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/formats/max/max_ads_manager.h"

namespace shelfwise {
namespace {

// The level is the caller's choice: a failure is an error for the selected network, but mere
// information for a network that is only asked about.
AbstractNetworkAdsManager* ManagerOf(AdsNetwork network, LogType complaint) {
  if (network == AdsNetwork::AppLovinMAX) return &MaxAdsManager::Instance();
  Log::Write(complaint, "CANT GET SELECTED NETWORK, CHECK PREDEFINED SYMBOL AND MAKE SURE TO INSTALL ALL SDK");
  return nullptr;
}

std::span<const AdsIDsData> ShippedUnits() {
  const AdsNetworkSetting* setting = VorelAdsManager::Instance().AdsSetting();
  if (!setting) return {};
  return setting->AdsFormatIDs;
}

std::vector<std::string> IdsOf(AdFormat format) {
  const std::string custom = AdsConfigWraper::GetAdID(format);
  // A valid custom id replaces the whole shipped list instead of joining it, so three shipped
  // rewarded units shrink to one id.
  if (AdsConfigWraper::IsIDValid(custom)) return {custom};

  std::vector<std::string> ids;
  for (const AdsIDsData& unit : ShippedUnits()) {
    if (unit.AdType == format) ids.push_back(unit.AndroidAdID);
  }
  return ids;
}

}  // namespace

AbstractNetworkAdsManager* NetworkFactory::GetSelectedNetworkAdsManager() {
  const AdsNetworkSetting* setting = VorelAdsManager::Instance().AdsSetting();
  return setting ? ManagerOf(setting->SelectedNework, LogType::Error) : nullptr;
}

AbstractNetworkAdsManager* NetworkFactory::GetNetworkAdsManager(AdsNetwork network) {
  return ManagerOf(network, LogType::Info);
}

std::string NetworkFactory::GetNetWorkAdID(std::string_view placementID) {
  if (placementID.empty()) return {};
  for (const AdsIDsData& unit : ShippedUnits()) {
    // The first unit that names the placement decides. The custom id is then looked up by that
    // unit's format, so placements of one format share it.
    if (std::ranges::count(unit.AdsPlacementIDs, placementID, &PlacementIDsData::PlacementID) == 0) continue;
    const std::string custom = AdsConfigWraper::GetAdID(unit.AdType);
    return AdsConfigWraper::IsIDValid(custom) ? custom : unit.AndroidAdID;
  }
  return {};
}

std::string NetworkFactory::GetFormatID(AdFormat format) {
  const std::vector<std::string> ids = IdsOf(format);
  return ids.empty() ? std::string() : ids.front();
}

std::vector<std::string> NetworkFactory::GetRewardedAdIDs() { return IdsOf(AdFormat::Rewarded); }

}  // namespace shelfwise
