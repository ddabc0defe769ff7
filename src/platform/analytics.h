/// The analytics service: named events with parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shelfwise {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

class Analytics {
 public:
  static constexpr auto kEventScreenView = "screen_view";
  static constexpr auto kParameterScreenName = "screen_name";
  static constexpr auto kParameterScreenClass = "screen_class";

  virtual ~Analytics() = default;
  /// Finds out whether the service can run on this device. `done` is called later, on any thread, or never.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace shelfwise
