/*
 * Loads the shipped network settings and reads their fields from JSON. A failed load is logged and
 * passed on as null, so callers must check the pointer before use.
 */
#include "ads/formats/config/ads_network_setting.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

const AdsNetworkSetting* AdsNetworkSetting::LoadInstance() {
  const auto* setting = Resources::LoadIfPresent<AdsNetworkSetting>(SettingsFile);
  if (!setting) Log::Error("CANT LOAD CONFIF AT PATH: {}", SettingsFile);
  return setting;
}

AdsNetworkSetting AdsNetworkSetting::FromJson(const Json& json, std::string_view /*name*/) {
  return ReadRecord<AdsNetworkSetting>(json);
}

}  // namespace shelfwise
