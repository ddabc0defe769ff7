/// The bridge to the plug-in that knows the stored consent.
#pragma once

#include <optional>

namespace shelfwise {

/// A plug-in that is missing or fails is logged, and answered with none.
class ConsentChecker {
 public:
  static std::optional<bool> GetCanShowAds();
  static std::optional<bool> IsGdpr();
};

}  // namespace shelfwise
