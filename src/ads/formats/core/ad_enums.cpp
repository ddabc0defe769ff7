/*
 * Translates an ad format into its name and into its group code. Neither lookup fails: a value
 * without an entry gives an empty text.
 */
#include "ads/formats/core/ad_enums.h"

#include <array>

namespace shelfwise {

std::string_view ToString(AdFormat format) {
  // Indexed by the enumerator's number, so the order must stay that of AdFormat, and a new format
  // needs its name at the same place.
  static constexpr std::array kNames = {"Banner",
                                        "CollasibleBanner",
                                        "OpenAd",
                                        "Native",
                                        "Interstitial",
                                        "Rewarded",
                                        "InterstitialReward",
                                        "InterstitialSplash"};
  const auto index = static_cast<std::size_t>(format);
  // The cast to an unsigned type also makes a negative number huge, so this one comparison covers
  // both ends.
  return index < kNames.size() ? kNames[index] : "";
}

std::string_view GroupCode(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
    case AdFormat::CollasibleBanner:
      return "100";
    case AdFormat::Rewarded:
      return "200";
    case AdFormat::Interstitial:
      return "300";
    case AdFormat::OpenAd:
      return "400";
    default:
      return "";
  }
}

}  // namespace shelfwise
