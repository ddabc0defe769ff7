/// The facade over the attribution service: in-app events and advertising revenue.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "platform/attribution.h"

namespace shelfwise {

/// Events sent before the service has started are dropped.
class AppsFlyerWrapper : public Component {
 public:
  static constexpr auto REVENUE_PARAM_NAME = "revenue";

  bool initializeAutomatically = true;
  std::string devKey;
  std::string appID;
  bool getConversionData = true;
  /// Empty for none.
  std::string eventLogOnAppLoseFocus = "in_background";

  /// Null until one has started.
  static AppsFlyerWrapper* Instance();
  static bool Initialized();
  /// Starts the service. Only for one that does not `initializeAutomatically`.
  void Initialize();

  /// Whether each revenue report is also sent as an in-app event; on at first.
  static bool LogAdRevenueAsEvent();
  static void SetLogAdRevenueAsEvent(bool on);

  /// `value` is in units of the currency. The event is named "show_ad" unless `eventName` is given. `additionalData`
  /// must not use the report's own keys, which start with "af_" or are "revenue".
  static void TrackRevenueMAX(double value, std::string_view currencyCode, std::string_view eventName = {},
                              const AttributionParameters& additionalData = {});
  /// The same for the booster's network, in millionths of a unit.
  static void TrackRevenueAdmob(double valueMicros, std::string_view currencyCode, std::string_view eventName = {},
                                const AttributionParameters& additionalData = {});

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view paramName, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view paramName, int value);
  static void LogEvent(std::string_view name, std::string_view paramName, double value);
  static void LogEvent(std::string_view name, const AttributionParameters& parameters);

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace shelfwise
