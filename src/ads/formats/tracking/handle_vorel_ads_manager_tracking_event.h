/// Turns the second ad manager's hub events into analytics events and revenue reports.
#pragma once

#include <string>
#include <string_view>

namespace shelfwise {

struct AdData;

class HandleVorelAdsManagerTrackingEvent {
 public:
  /// Subscribes for the rest of the run. Call it once.
  static void Initialize();
  /// Subscribed to nothing, since the manager has no native format.
  static void OnNativeAdPaid(const AdData& ad);
  /// The whole text when it has at most `limit` characters, else its first `limit` - 1.
  static std::string LimitStringLength(std::string_view text, std::size_t limit);
};

}  // namespace shelfwise
