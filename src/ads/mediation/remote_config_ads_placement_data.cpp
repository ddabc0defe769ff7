/*
 * Turns the remote settings text into a map of records keyed by placement number. Parsing is all
 * or nothing: one bad record raises an error and no map is returned.
 */
#include "ads/mediation/remote_config_ads_placement_data.h"

#include <fmt/format.h>

#include "ads/flag_text.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {
namespace {

// The member's name is ignored and each member overwrites the one before, so the last remains. The
// pointer refers into the parsed document, so the records are read while the parse callback is
// still running.
std::vector<RemoteConfigAdsPlacementData> ReadLastMember(JsonValue json) {
  const Json* last = nullptr;
  json.ForEachMember([&last](std::string_view /*name*/, JsonValue member) { last = &member.Raw(); });
  if (!last) throw RecordError("the object has no member");
  return ReadRecord<std::vector<RemoteConfigAdsPlacementData>>(*last);
}

}  // namespace

std::string RemoteConfigAdsPlacementData::ToString() const {
  std::vector<int> numbers;
  if (priority) {
    for (const CustomMediation::AD_NETWORK network : *priority) numbers.push_back(static_cast<int>(network));
  }
  return fmt::format("{}: show:{}, priority:{}", placementID, FlagText(show), fmt::join(numbers, ","));
}

PlacementConfig ParsePlacementConfig(std::string_view text) {
  PlacementConfig config;
  JsonValue::Parse(text, [&config](JsonValue json) {
    for (const RemoteConfigAdsPlacementData& record : ReadLastMember(json)) {
      // The number 301 becomes the key "301", the form in which lookups by `AdPlacement` search.
      const std::string key = std::to_string(record.placementID);
      if (!record.priority) throw RecordError("placement " + key + " has no priority");
      if (!config.emplace(key, record).second) throw RecordError("placement " + key + " stands twice");
    }
  });
  return config;
}

}  // namespace shelfwise
