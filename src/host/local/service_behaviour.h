/// How each local service answers: set by services.json, and by tests and tools while the game runs.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace shelfwise {

enum class ServiceOutcome { Ok, Fail, Silent };

/// Reads "ok", "fail" or "silent".
std::optional<ServiceOutcome> ParseServiceOutcome(std::string_view text);

/// Safe on any thread. The run's own is `Service<ServiceBehaviour>()`.
class ServiceBehaviour {
 public:
  static constexpr std::string_view kNames[] = {"analytics",   "remoteConfig", "cloudSignIn", "cloudRead",
                                                "cloudWrite",  "adInit",       "adLoad",      "adShow",
                                                "boosterLoad", "boosterShow",  "consent"};
  /// Seconds that an answer takes unless told otherwise.
  static constexpr double kDefaultDelay = 0.05;

  struct Answer {
    ServiceOutcome outcome = ServiceOutcome::Ok;
    double delay = kDefaultDelay;
  };

  /// `file` is optional. A malformed one is logged and ignored as a whole.
  explicit ServiceBehaviour(const std::filesystem::path& file = {});

  /// Raises `std::out_of_range` for an unknown name.
  Answer Get(std::string_view name) const;
  /// False, with nothing changed, for an unknown name or a delay that is not a time.
  bool Set(std::string_view name, ServiceOutcome outcome, double delay = kDefaultDelay);

  /// Whether the player lives where consent must be asked for.
  bool Gdpr() const;
  void SetGdpr(bool value);

 private:
  void Read(const std::filesystem::path& file);

  mutable std::mutex mutex;
  std::map<std::string, Answer, std::less<>> answers;
  bool gdpr = false;
};

}  // namespace shelfwise
