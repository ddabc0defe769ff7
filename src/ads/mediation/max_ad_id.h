/// The mediation account's key and ad units, from assets/MediationKeys.json.
#pragma once

#include <optional>
#include <string>

#include "ads/mediation/ad_placement.h"

namespace shelfwise {

class MAXAdID {
 public:
  static std::string SdkKey();
  /// The unit of the placement's format. Raises `std::invalid_argument` when there is none.
  static std::string GetAdID(AdPlacement::Type placement);
  /// The same, but a missing unit is logged and answered with none.
  static std::optional<std::string> TryGetAdID(AdPlacement::Type placement);
  static std::string MissingIdMessage(AdPlacement::Type placement);
};

}  // namespace shelfwise
