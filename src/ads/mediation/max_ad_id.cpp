/*
 * Finds a placement's ad unit in two steps: `CustomMediation` gives the format, and the
 * `MediationKeys` resource gives that format's unit. An empty string stands for a missing unit
 * until the public methods turn it into an exception or a logged none.
 */
#include "ads/mediation/max_ad_id.h"

#include "ads/mediation/custom_mediation.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {
namespace {

struct MediationKeys {
  std::string sdkKey;
  std::string banner;
  std::string interstitial;
  std::string rewarded;
  std::string appOpen;

  static void Fields(auto& self, auto&& field) {
    field("sdkKey", self.sdkKey);
    field("banner", self.banner);
    field("interstitial", self.interstitial);
    field("rewarded", self.rewarded);
    field("appOpen", self.appOpen);
  }
  static MediationKeys FromJson(const Json& json, std::string_view /*name*/) { return ReadRecord<MediationKeys>(json); }
};

// Returns a copy, so callers hold no pointer into the resource. When the resource does not load,
// every key is empty.
MediationKeys Keys() {
  const auto* keys = Resources::Load<MediationKeys>("MediationKeys");
  return keys ? *keys : MediationKeys{};
}

// All placements of a format share one unit: `Revive_Rewarded_202` and `Add_magnet_Reward` both
// get `rewarded`. A placement in none of these four formats gets an empty string.
std::string UnitOf(AdPlacement::Type placement) {
  if (CustomMediation::IsBannerPlacement(placement)) return Keys().banner;
  if (CustomMediation::IsInterstitialPlacement(placement)) return Keys().interstitial;
  if (CustomMediation::IsRewardedPlacement(placement)) return Keys().rewarded;
  if (CustomMediation::IsAppOpenPlacement(placement)) return Keys().appOpen;
  return {};
}

}  // namespace

std::string MAXAdID::SdkKey() { return Keys().sdkKey; }

std::string MAXAdID::GetAdID(AdPlacement::Type placement) {
  std::string unit = UnitOf(placement);
  if (unit.empty()) throw std::invalid_argument(MissingIdMessage(placement));
  return unit;
}

std::optional<std::string> MAXAdID::TryGetAdID(AdPlacement::Type placement) {
  std::string unit = UnitOf(placement);
  if (!unit.empty()) return unit;
  Log::Error("{}", MissingIdMessage(placement));
  return std::nullopt;
}

std::string MAXAdID::MissingIdMessage(AdPlacement::Type placement) {
  return fmt::format("MAX: Placement {}'s ID is not provided.", placement.ToString());
}

}  // namespace shelfwise
