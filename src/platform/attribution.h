/// The attribution service, which ties installs and revenue to campaigns, with its ad-revenue module.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace shelfwise {

using AttributionParameters = std::map<std::string, std::string>;

enum class MediationNetwork { Max, Admob };

struct AdRevenueReport {
  std::string networkName;
  MediationNetwork mediation = MediationNetwork::Max;
  /// In units of the currency.
  double revenue = 0;
  std::string currencyCode;
  AttributionParameters parameters;
};

enum class AttributionNotice { ConversionData, ConversionDataFailed, AppOpenAttribution, AppOpenAttributionFailed };

class Attribution {
 public:
  /// Hears each notice with its text, on any thread.
  using Listener = std::function<void(AttributionNotice, const std::string&)>;

  virtual ~Attribution() = default;
  virtual void SetDebugLogging(bool on) = 0;
  /// `listener` may be empty.
  virtual void Initialize(std::string_view devKey, std::string_view appId, Listener listener) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name, const AttributionParameters& parameters) = 0;

  virtual void SetAdRevenueDebugLogging(bool on) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const AdRevenueReport& report) = 0;

  /// These two are safe on any thread.
  virtual void WriteLog(std::string_view tag, std::string_view text) = 0;
  virtual void SetUninstallToken(std::string_view token) = 0;
};

}  // namespace shelfwise
