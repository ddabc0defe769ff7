/*
 * Writes attribution events to a file and answers the conversion request with a fixed result.
 * Initialize must come before Start, which does nothing without a listener and otherwise answers
 * through the timer. Only the uninstall token is guarded by a mutex.
 */
#include "host/local/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "host/local/service_timer.h"

namespace shelfwise {

LocalAttribution::LocalAttribution(ServiceContext context)
    : context(std::move(context)), events(this->context.dataFolder / "attribution.jsonl") {}

void LocalAttribution::Initialize(std::string_view devKey, std::string_view /*appId*/, Listener listener) {
  hasKey = !devKey.empty();
  conversionListener = std::move(listener);
}

void LocalAttribution::Start() {
  if (!conversionListener) return;
  // The listener and the flag are copied, so a later Initialize does not alter an answer that is
  // already on its way.
  context.timer->After(0, [listener = conversionListener, hasKey = hasKey] {
    if (hasKey) {
      listener(AttributionNotice::ConversionData, R"({"status":"Organic"})");
    } else {
      listener(AttributionNotice::ConversionDataFailed, "No developer key was given");
    }
  });
}

void LocalAttribution::SendEvent(std::string_view name, const AttributionParameters& parameters) {
  events.Append(name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenueReport& report) {
  Json members = report.parameters;
  // These are set after the parameters are copied, so they win over parameters of the same name.
  members["network"] = report.networkName;
  members["revenue"] = report.revenue;
  members["currency"] = report.currencyCode;
  events.Append("ad_revenue", members);
}

void LocalAttribution::WriteLog(std::string_view tag, std::string_view text) {
  if (debugLogging) Log::Info("Attribution {}: {}", tag, text);
}

void LocalAttribution::SetUninstallToken(std::string_view token) {
  const std::lock_guard lock(tokenMutex);
  uninstallToken = token;
}

std::string LocalAttribution::UninstallToken() const {
  // The copy to return is made while the lock is held.
  const std::lock_guard lock(tokenMutex);
  return uninstallToken;
}

}  // namespace shelfwise
