/// The facade over remote configuration: one fetch a run, and typed getters that always have an answer.
#pragma once

#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

/// Until the fetch has succeeded a getter answers from the cache of the last fetch, else with its default. Afterwards a
/// key that the service lacks reads as 0, false or empty and NOT as the default, so every key that the game reads
/// belongs in assets/RemoteConfig.json. A value that does not convert logs an error and gives the default.
class FirebaseRemoteConfigHelper : public Component {
 public:
  enum class CacheSetting { No, Yes };

  CacheSetting _cacheConfig = CacheSetting::No;
  /// Copies the installation's token to the clipboard in development builds.
  bool showFirebaseInstanceId = false;

  /// Made, without caching, when there is none.
  static FirebaseRemoteConfigHelper& Instance();

  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  /// Calls back with whether the fetch succeeded: at once when that is known, else when it is, which may be never.
  static void CheckAndHandleFetchConfig(Callback<void(bool)> callback);
  /// Whether this run's fetch has succeeded.
  static bool HasInitialized(bool logError = false);

  /// Empty until the installations service has answered.
  const std::string& GetFirebaseInstallationId() const;

 protected:
  void Awake() override;

 private:
  void OnAnalyticsReady(bool ready);
  Task<> Initialize();
  Task<> Fetch();

  std::string firebaseInstanceId;
};

}  // namespace shelfwise
