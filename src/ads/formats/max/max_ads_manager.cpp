/*
 * Assembles the mediation SDK's network manager with its formats on one object, keeps its sole
 * instance and starts the SDK. The instance is created from its template on first use and
 * registers itself when it awakes. Completion of the SDK's start comes back through the dispatcher
 * to the base class.
 */
#include "ads/formats/max/max_ads_manager.h"

#include "ads/formats/core/thread_dispatcher.h"
#include "ads/formats/max/max_banner.h"
#include "ads/formats/max/max_formats.h"
#include "ads/formats/max/max_policy_flow.h"
#include "engine/service.h"
#include "engine/template.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<MaxAdsManager>> instance;

}  // namespace

void MaxAdsManager::Build(SceneObject& object) {
  ComponentData& formats = object.Add<MaxAdsManager>().adComponents;
  formats.privacyFlow = &object.Add<MaxPolicyFlow>();
  formats.bannerAd = &object.Add<MaxBanner>();
  formats.openAd = &object.Add<MaxOpenAd>();
  formats.interstitialAd = &object.Add<MaxInterstitial>();
  formats.rewardedAd = &object.Add<MaxRewarded>();
  formats.rewardedInterstitialAd = &object.Add<MaxRewardedInterstitial>();
}

MaxAdsManager& MaxAdsManager::Instance() {
  // The next line dereferences the instance, so `Awake` must have claimed it by the time the
  // template has been instantiated.
  if (!*instance) Template::Load(kTemplatePath).Instantiate();
  return **instance;
}

void MaxAdsManager::Awake() { ClaimSoleInstance(*instance, *this); }

void MaxAdsManager::Initialize() {
  const Callback<void(const SdkConfiguration&)> done{this, [this](const auto&) { OnInitializeCompleted(); }};
  MediationSdk& sdk = Service<MediationSdk>();
  // Registered before the SDK is started, so that its completion cannot be missed.
  sdk.AddInitializedListener(ThreadDispatcher::Relay(done));
  sdk.SetUserId("USER_ID");
  sdk.InitializeSdk();
}

void MaxAdsManager::OpenDebuggerMenu() { Service<MediationSdk>().ShowMediationDebugger(); }

}  // namespace shelfwise
