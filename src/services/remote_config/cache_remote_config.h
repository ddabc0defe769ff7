/// The values of the last successful fetch, kept for the runs that cannot fetch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "toolkit/records/ordered_map.h"

namespace shelfwise {

struct CacheConfigValue {
  std::string Key;
  std::string Data;

  const std::string& StringValue() const { return Data; }
  /// These raise `std::invalid_argument` for a text that does not convert.
  std::int64_t LongValue() const;
  double DoubleValue() const;
  /// Exactly "true" or "false".
  bool BooleanValue() const;

  static void Fields(auto& self, auto&& field) {
    field("Key", self.Key);
    field("Data", self.Data);
  }
};

struct CacheRemoteConfigData {
  OrderedMap<CacheConfigValue> configData;

  static void Fields(auto& self, auto&& field) { field("configData", self.configData); }
};

/// The optional resource that seeds an empty cache.
struct DefaultConfigValue {
  static constexpr auto kPath = "DefaultConfigValue";

  std::vector<CacheConfigValue> configValues;

  static void Fields(auto& self, auto&& field) { field("configValues", self.configValues); }
  static DefaultConfigValue FromJson(const Json& json, std::string_view name);
};

class CacheRemoteConfig {
 public:
  static constexpr auto PREF_KEY = "REMOTE_CONFIG_CACHE";

  /// Null when the key is not cached. Valid until the next fetch.
  static const CacheConfigValue* GetConfig(std::string_view key);
  static void Save();
  /// After a success, replaces the whole cache by what the service holds.
  static void OnFetchComplete(bool success);
};

}  // namespace shelfwise
