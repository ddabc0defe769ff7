#include "ads/facade/ad_services.h"

#include "ads/booster/handle_admob_booster.h"
#include "ads/facade/handle_ads_manager_message.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/handle_max_message.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "ads/mediation/remote_config_ads_placement.h"
#include "ads/mediation/show_ad_on_app_resume.h"
#include "engine/template.h"

namespace shelfwise {

void RegisterAdTemplates() {
  // Left for the consent step to initialise. On the second manager's path its adapter would otherwise listen to the
  // same SDK, and report every impression a second time.
  Template::Register(AdsManager::kTemplatePath,
                     [](SceneObject& root) { root.Add<AdsManager>().initializeAutomatically = false; });
  Template::Register(MAXAdsWrapper::kTemplatePath, [](SceneObject& root) { root.Add<MAXAdsWrapper>(); });
}

void StartAdTracking() {
  HandleMAXMessage::Initialize();
  HandleAdmobBooster::Initialize();
}

void AddAdObjects(SceneObject& parent) {
  parent.AddChild("RemoteConfigAdsPlacement").Add<RemoteConfigAdsPlacement>();
  parent.AddChild("HandleAdsManagerMessage").Add<HandleAdsManagerMessage>();
  parent.AddChild("ShowAdOnAppResume").Add<ShowAdOnAppResume>();
}

}  // namespace shelfwise
