/// The remote-configuration service: values by key that can change without a new build.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace shelfwise {

struct RemoteConfigError : std::runtime_error {
  RemoteConfigError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

class RemoteConfig {
 public:
  /// Every value is a text, whatever it stands for.
  using Values = std::map<std::string, std::string, std::less<>>;
  /// Called later, on any thread, or never; with no error on success.
  using Completion = std::function<void(std::optional<RemoteConfigError>)>;

  virtual ~RemoteConfig() = default;
  /// What a key reads as when no fetch has brought it.
  virtual void SetDefaults(Values defaults) = 0;
  /// May answer from an earlier fetch that is younger than `cacheExpiration`.
  virtual void Fetch(std::chrono::seconds cacheExpiration, Completion done) = 0;
  /// Makes the fetched values the ones that are read.
  virtual void Activate(Completion done) = 0;

  /// Empty for a key that the service does not hold.
  virtual std::string GetValue(std::string_view key) const = 0;
  virtual Values AllValues() const = 0;
};

}  // namespace shelfwise
