/*
 * Serves configuration values from three maps behind one mutex: defaults, fetched and active. A
 * fetch merges two files and puts the result aside, and only activation shows it to the getters,
 * where active values win over defaults. Completions come through the service timer.
 */
#include "host/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"
#include "host/local/service_timer.h"
#include "host/local/text_file.h"

namespace shelfwise {
namespace {

constexpr auto kShippedFile = "RemoteConfig.json";
constexpr auto kAmendmentsFile = "remote-config.json";
constexpr int kFetchFailedCode = 1;

/// A malformed file is logged and changes nothing.
void Amend(RemoteConfig::Values& values, std::string_view fileName, const std::optional<std::string>& text) {
  if (!text) return;
  try {
    const Json json = ParseJson(*text);
    if (!json.is_object()) throw std::runtime_error("it is not an object");
    // With {"a": 1, "b": "x"} shipped and {"a": null, "b": true} as the amendment, only b = "true"
    // is left.
    for (const auto& [key, value] : json.items()) {
      if (value.is_null()) {
        values.erase(key);
      } else {
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
      }
    }
  } catch (const std::exception& error) {
    Log::Error("Ignoring '{}': {}", fileName, error.what());
  }
}

}  // namespace

void LocalRemoteConfig::SetDefaults(Values values) {
  const std::lock_guard lock(mutex);
  defaults = std::move(values);
}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cacheExpiration*/, Completion done) {
  Values served;
  // Both files are read at the call, so an edit made while the answer is pending waits for the
  // next fetch.
  Amend(served, kShippedFile, Resources::Read(kShippedFile));
  Amend(served, kAmendmentsFile, ReadTextFile(context.dataFolder / kAmendmentsFile));

  context.AnswerOnline("remoteConfig", [this, served = std::move(served), done = std::move(done)](bool ok) {
    if (!ok) return done(RemoteConfigError(kFetchFailedCode, "The configuration server cannot be reached"));
    {
      // Released before `done` runs, because `done` may call `Activate`, which takes the same
      // mutex.
      const std::lock_guard lock(mutex);
      fetched = served;
    }
    done(std::nullopt);
  });
}

void LocalRemoteConfig::Activate(Completion done) {
  const std::lock_guard lock(mutex);
  active = fetched;
  // The mutex is still held, so calling `done` directly would deadlock as soon as it read a value.
  context.timer->After(0, [done = std::move(done)] { done(std::nullopt); });
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
  const std::lock_guard lock(mutex);
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

RemoteConfig::Values LocalRemoteConfig::AllValues() const {
  const std::lock_guard lock(mutex);
  Values all = active;
  // `insert` skips keys that are already there, so active values win, as in `GetValue`.
  all.insert(defaults.begin(), defaults.end());
  return all;
}

}  // namespace shelfwise
