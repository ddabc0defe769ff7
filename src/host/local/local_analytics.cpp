#include "host/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "host/local/service_timer.h"

namespace shelfwise {

LocalAnalytics::LocalAnalytics(ServiceContext context)
    : context(std::move(context)), events(this->context.dataFolder / "analytics.jsonl") {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // This is asked before the first frame. Deciding a moment later heeds a behaviour that is set until then.
  context.timer->After(0, [this, done = std::move(done)] {
    context.Answer("analytics",
                   [done](bool ok) { done(ok ? DependencyStatus::Available : DependencyStatus::Unavailable); });
  });
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Json members = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    members[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
  }
  events.Append(name, members);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties[std::string(name)] = value;
}

}  // namespace shelfwise
