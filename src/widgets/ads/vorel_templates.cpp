/*
 * Ties template paths to functions that build the ad objects in code. One builder fills in the
 * settings of a `VorelAdsManager`, one makes the canvas behind its banner, and the third belongs
 * to `MaxAdsManager`. The paths are the managers' own constants, so both sides share one key.
 */
#include "widgets/ads/vorel_templates.h"

#include "ads/facade/placement_ids.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/formats/max/max_ads_manager.h"
#include "engine/interface/image.h"
#include "toolkit/loading/loading_anywhere.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/placement.h"
#include "widgets/loading/loading_overlays.h"

namespace shelfwise {
namespace {

/// Above every screen and popup, like the banner itself.
constexpr int kBannerBackgroundSortOrder = kLoadingSortOrder - 1;
/// Thin, so that the background keeps inside the strip that the screens leave free.
constexpr Vec2 kBannerBorder{6, 6};

void BuildManager(SceneObject& root) {
  auto& manager = root.Add<VorelAdsManager>();
  manager.generalSetting.LoadingUITemplate = Template::Load(LoadingAnywhere::kAdPath);
  manager.splashOpenSetting.AppOpenAdPlacementID = PlacementIDs::Splash_AppOpen;
  manager.splashOpenSetting.SplashInterAdPlacementID = PlacementIDs::Splash_Interstitial;
  manager.bannerSetting.BannerBorderSize = kBannerBorder;
  manager.bannerSetting.BackGroundColor = ui::kInk;
}

void BuildBannerBackground(SceneObject& root) {
  // The order is one below the loading overlay, which therefore still covers the background.
  Canvas& canvas = ui::ScreenCanvas(root, kBannerBackgroundSortOrder);
  // Touches pass through the image to whatever lies beneath it.
  canvas.Object().AddChild("BannerBackGround").Add<Image>().blocksTouches = false;
}

}  // namespace

void RegisterVorelTemplates() {
  Template::Register(VorelAdsManager::kTemplatePath, BuildManager);
  Template::Register(VorelAdsManager::kBannerBackgroundPath, BuildBannerBackground);
  Template::Register(MaxAdsManager::kTemplatePath, MaxAdsManager::Build);
}

}  // namespace shelfwise
