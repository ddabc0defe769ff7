/// An analytics service that writes its events to analytics.jsonl.
#pragma once

#include <map>

#include "host/local/event_file.h"
#include "host/local/service_context.h"
#include "platform/analytics.h"

namespace shelfwise {

/// Its behaviour, "analytics", decides the dependency check.
class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(ServiceContext context);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  const std::map<std::string, std::string>& UserProperties() const { return userProperties; }

 private:
  const ServiceContext context;
  EventFile events;
  std::map<std::string, std::string> userProperties;
};

}  // namespace shelfwise
