/// An attribution service that writes its events to attribution.jsonl and counts every install as organic.
#pragma once

#include <atomic>
#include <mutex>

#include "host/local/event_file.h"
#include "host/local/service_context.h"
#include "platform/attribution.h"

namespace shelfwise {

/// A report to the ad-revenue module is written as the event "ad_revenue".
class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(ServiceContext context);

  void SetDebugLogging(bool on) override { debugLogging = on; }
  void Initialize(std::string_view devKey, std::string_view appId, Listener listener) override;
  void Start() override;
  void SendEvent(std::string_view name, const AttributionParameters& parameters) override;

  void SetAdRevenueDebugLogging(bool /*on*/) override {}
  void StartAdRevenue() override {}
  void LogAdRevenue(const AdRevenueReport& report) override;

  void WriteLog(std::string_view tag, std::string_view text) override;
  void SetUninstallToken(std::string_view token) override;
  /// Empty until one is handed over.
  std::string UninstallToken() const;

 private:
  const ServiceContext context;
  EventFile events;
  Listener conversionListener;
  bool hasKey = false;
  std::atomic<bool> debugLogging = false;
  mutable std::mutex tokenMutex;
  std::string uninstallToken;
};

}  // namespace shelfwise
