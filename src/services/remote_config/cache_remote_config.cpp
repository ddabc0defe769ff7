/*
 * Holds the cached values in memory for the run and mirrors them to one preference. Building the
 * cache reads the stored record, or the seed resource when that leaves nothing. A successful fetch
 * then swaps the contents and saves them, while the numeric and boolean getters convert an entry's
 * text on each call and throw if it does not fit.
 */
#include "services/remote_config/cache_remote_config.h"

#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "platform/remote_config.h"
#include "services/remote_config/config_text.h"
#include "toolkit/records/record_writer.h"
#include "toolkit/records/stored_record.h"

namespace shelfwise {
namespace {

void Seed(CacheRemoteConfigData& data) {
  const auto* seed = Resources::LoadIfPresent<DefaultConfigValue>(DefaultConfigValue::kPath);
  if (!seed) return;
  for (const CacheConfigValue& value : seed->configValues) {
    // The first entry for a key wins; a repeat is logged and skipped.
    if (data.configData.Contains(value.Key)) {
      Log::Error("'{}' has the key '{}' twice", DefaultConfigValue::kPath, value.Key);
    } else {
      data.configData[value.Key] = value;
    }
  }
}

struct Cache {
  Cache() {
    if (auto stored = LoadStoredRecord<CacheRemoteConfigData>(CacheRemoteConfig::PREF_KEY)) data = std::move(*stored);
    // The seed stays in memory: nothing here writes it back, so until a save the next run seeds
    // again.
    if (data.configData.IsEmpty()) Seed(data);
  }

  CacheRemoteConfigData data;
};
const RunLocal<Cache> cache;

[[noreturn]] void Refuse(std::string_view text, std::string_view kind) {
  throw std::invalid_argument(fmt::format("ConfigValue '{}' is not {} value", text, kind));
}

}  // namespace

std::int64_t CacheConfigValue::LongValue() const {
  if (const auto value = ParseConfigInteger(Data)) return *value;
  Refuse(Data, "an integer");
}

double CacheConfigValue::DoubleValue() const {
  if (const auto value = ParseConfigNumber(Data)) return *value;
  Refuse(Data, "a number");
}

bool CacheConfigValue::BooleanValue() const {
  // Stricter than the reading of fetched values: "True", "yes" or "1" throws here.
  if (Data != "true" && Data != "false") Refuse(Data, "a boolean");
  return Data == "true";
}

DefaultConfigValue DefaultConfigValue::FromJson(const Json& json, std::string_view /*name*/) {
  return ReadRecord<DefaultConfigValue>(json);
}

const CacheConfigValue* CacheRemoteConfig::GetConfig(std::string_view key) { return cache->data.configData.Find(key); }

void CacheRemoteConfig::Save() {
  Preferences::SetString(PREF_KEY, WriteRecord(cache->data));
  Preferences::Save();
}

void CacheRemoteConfig::OnFetchComplete(bool success) {
  if (!success) return;
  OrderedMap<CacheConfigValue>& entries = cache->data.configData;
  // Emptied first, so that keys the service no longer has do not linger.
  entries = {};
  for (const auto& [key, text] : Service<RemoteConfig>().AllValues()) entries[key] = {key, text};
  Save();
}

}  // namespace shelfwise
