/*
 * Holds the run's two remote records, the custom ad unit ids and the waterfall lists, and answers
 * lookups by format. SetUpAdsConfig fetches both; until then lookups see the defaults, which give
 * no ids. Whether a found id is usable is a separate question, for IsIDValid.
 */
#include "ads/formats/config/ads_config_wraper.h"

#include <algorithm>

#include "ads/flag_text.h"
#include "ads/formats/config/remote_record.h"
#include "engine/run_local.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

constexpr std::size_t kShortestId = 4;

const RunLocal<AdsConfigData> _adsConfigData;
const RunLocal<AdsWaterfallConfigData> _waterFallConfigData;

// The current record, written out as text, is the fallback, so a value that is not set reads back
// as what is already held. The result is empty when the text cannot be parsed.
template <class T>
std::optional<T> Fetch(std::string_view key, std::string_view label, const T& current) {
  const std::string fallback = WriteRecord(current);
  std::string text = FirebaseRemoteConfigHelper::GetString(key, fallback);
  if (text.empty()) text = fallback;
  Log::Info("Feched json Value {}: {}", label, text);
  return ParseRemoteRecord<T>(key, text);
}

// Null stands for a format without a waterfall, which GetWaterfallID treats like an empty list.
const std::vector<std::string>* WaterfallOf(AdFormat format) {
  if (format == AdFormat::OpenAd) return &_waterFallConfigData->OpenAdIDs;
  if (format == AdFormat::Interstitial) return &_waterFallConfigData->InterstitialIDs;
  if (format == AdFormat::Rewarded) return &_waterFallConfigData->RewardIds;
  return nullptr;
}

}  // namespace

void AdsConfigWraper::SetUpAdsConfig() {
  Log::Info("SETUP_RMCF_ADS_IDS");
  AdsConfigData& config = *_adsConfigData;
  const auto fetched = Fetch("ads_id_config", "Adconfig", config);
  // A record with its flag off is dropped whole: its ids are not taken, and ids taken earlier in
  // the run stay.
  if (fetched && fetched->Is_Using_Custom_ID) config = *fetched;

  Log::Info("Is_using_Custom {}", FlagText(config.Is_Using_Custom_ID));
  Log::Info("Auto_Banner ID: {}", config.Banner);
  Log::Info("Colla[_Banner ID: {}", config.CollasibleBanner);
  Log::Info("OpenAd_ID: {}", config.OpenAd);
  Log::Info("Inter ID: {}", config.Interstitial);
  Log::Info("Reward ID {}", config.Rewarded);
  SetUpWaterFall();
}

void AdsConfigWraper::SetUpWaterFall() {
  Log::Info("SETUP_RMCF_Waterfall");
  const auto fetched = Fetch("ads_waterfall_config", "WaterFall Config", *_waterFallConfigData);
  // Taken whatever its own flag says. GetWaterfallID does not look at the flag either, so callers
  // have to ask IsUsingWaterfall themselves.
  if (fetched) *_waterFallConfigData = *fetched;
}

const AdsConfigData& AdsConfigWraper::AdsConfig() { return *_adsConfigData; }
const AdsWaterfallConfigData& AdsConfigWraper::WaterFallConfigData() { return *_waterFallConfigData; }

std::string AdsConfigWraper::GetAdID(AdFormat format) {
  std::string id;
  if (!IsGettingAdIDsFromRmcf()) return id;
  // Each id's member bears the name of its format.
  AdsConfigData::Fields(AdsConfig(), [&]<class Value>(std::string_view name, const Value& value) {
    // Passes over the bool flag, so only ids are compared by name. A format without a member of
    // its name yields an empty id.
    if constexpr (std::is_same_v<Value, std::string>) {
      if (name == ToString(format)) id = value;
    }
  });
  return id;
}

std::string AdsConfigWraper::GetWaterfallID(AdFormat format, int retryCount) {
  Log::Info("Request Waterfall ID {}", ToString(format));
  const std::vector<std::string>* ids = WaterfallOf(format);
  if (!ids || ids->empty()) return {};

  // With three ids, retries 0, 1 and 2 give those indexes and retry 5 gives 2. The list must not
  // be empty here, or the upper bound would fall below the lower.
  const int index = std::clamp(retryCount, 0, static_cast<int>(ids->size()) - 1);
  const std::string& id = (*ids)[static_cast<std::size_t>(index)];
  Log::Info("Return Waterfall ID {}Index: {}", ToString(format), index);
  Log::Info("Return ID is: {}", id);
  return id;
}

bool AdsConfigWraper::IsIDValid(std::string_view id) {
  // The placeholder has seven characters and would pass the length test, so it is ruled out by
  // name.
  return id.size() >= kShortestId && id != AdsConfigData::kNotSet;
}

}  // namespace shelfwise
