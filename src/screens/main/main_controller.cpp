/*
 * Runs the splash: it opens the session, gives the remote settings a limited time to arrive, and
 * starts one of two ad managers, whose path ends in ShowFirstScene. The loading bar runs beside
 * this as a routine of its own and merely follows loadingValue. Answers from services come as
 * callbacks that fill in fields, and the start-up polls these through WaitFor. Callbacks that may
 * outlive the splash are static and take a Ref to it, which they test before use.
 */
#include "screens/main/main_controller.h"

#include "ads/booster/booster_start.h"
#include "ads/consent/ump_handler.h"
#include "ads/flag_text.h"
#include "ads/foreground_wait.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_removed_flag.h"
#include "ads/mediation/max_ads_wrapper.h"
#include "ads/mediation/remote_config_ads_placement.h"
#include "ads/mediation/show_ad_on_app_resume.h"
#include "engine/service.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/progress/user_stage_progress.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/home/home_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/quality/graphic_quality_controller.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"
#include "services/screen_time/scene_change_event_handler.h"
#include "services/session/app_session.h"
#include "services/session/facebook_wrapper.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

// A budget is counted down by the poll step, though each poll lasts at least a frame.
constexpr double kPollSeconds = 0.01;
// About 300 polls; at 60 frames a second, where each lasts a frame, that is some 5 seconds.
constexpr double kRemoteConfigBudget = 3;
constexpr double kAdTypeBudget = 1;
constexpr double kAdLoadBudget = 5;
constexpr float kCloudBudget = 3;

// Of the loading bar.
constexpr float kFastStep = 0.004F;
// Per frame: the fast step fills the bar in 250 frames, the creep would need 5000.
constexpr float kCreepStep = 0.0002F;
constexpr float kSecondManagerStarts = 0.7F;
constexpr float kOnlyTheAdIsLeft = 0.9F;

constexpr Color kPopupShield = kBlack.WithAlpha(0.9F);
constexpr float kDefaultTimeBetweenAds = 15;
constexpr float kDefaultAdLoadTimeout = 5;

constexpr AdPlacement::Type interSplash = AdPlacement::Splash_Interstitial;
constexpr AdPlacement::Type appOpenAdSplash = AdPlacement::Splash_AppOpen;
constexpr AdPlacement::Type interGame = AdPlacement::Nextlevel_Interstitial_301;
constexpr AdPlacement::Type appOpenAdResume = AdPlacement::Game_Resume_AppOpen;

}  // namespace

void MainController::Start() { StartRoutine(CoStartUp()); }

Task<> MainController::CoStartUp() {
  BeginSession();
  co_await NextFrame();

  // Registered without an owner, so that the settings are still applied if the answer comes after
  // the splash has gone.
  const auto onFetched = [splash = Ref(this)](bool success) { OnFirebaseRemoteConfigReady(splash, success); };
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig({kNoOwner, onFetched});
  const auto fetch = WaitFor([this] { return firebaseRemoteConfigFetched.has_value(); }, kRemoteConfigBudget);
  co_await fetch;

  // Comes after the wait, when the remote settings have had their chance to arrive.
  GraphicQualityController::Initialize();
  if (*RemoteConfigKey::IS_USING_VOREL_ADSMANAGER) {
    StartWithVorelAdsManager();
  } else {
    CoStartWithAdsManager();
  }
}

void MainController::BeginSession() {
  // Must precede the choice of the launch advertisement, since CheckShowOpenAds treats session 1
  // differently.
  AppSession::IncreaseSessionNumber();
  AdsRemovedFlag::SetupNoAds();
  AdsRemovedFlag::HideBannerOnCheckNoAd();
  // Keeps resume advertisements out of the start-up; the in-house path allows them again at its
  // end.
  ShowAdOnAppResume::overrideShowAdOnResume() = false;
  StartRoutine(CoLoadingBarIncrement());
  FirebaseManager::CheckWaitForReady({kNoOwner, &OnFirebaseReady});
  Manager::SetShieldColor(kPopupShield);
  Manager::SetSceneFadeDuration(0);
  FacebookWrapper::Init();
  SceneChangeEventHandler::Instance().SetCurrentScene(MAIN_SCENE_NAME);
}

// Ends when the answer is known or the budget is used up and doesn't tell which, so callers look
// at the field again. An answer that is already there costs no wait.
Task<> MainController::WaitFor(std::function<bool()> isKnown, double budget) {
  for (; !isKnown() && budget > 0; budget -= kPollSeconds) co_await GameSeconds(kPollSeconds);
}

void MainController::OnFirebaseReady(bool /*ready*/) {
  FirebaseManager::LogEvent("Main_Show");
  FirebaseManager::LogScreenView(MAIN_SCENE_NAME, MAIN_SCENE_NAME);
  FirebaseManager::SetUserProperties("VersionCode", Const::BUILD_VERSION_CODE);
}

void MainController::OnFirebaseRemoteConfigReady(const Ref<MainController>& splash, bool success) {
  // Set whether or not the fetch succeeded, with 15 as the fallback.
  AdsManager::TIME_BETWEEN_ADS() =
      FirebaseRemoteConfigHelper::GetFloat(RemoteConfigKey::TIME_BETWEEN_INTER_SEC, kDefaultTimeBetweenAds);
  // Either result ends the wait in CoStartUp, which asks only whether there is a value.
  if (splash) splash->firebaseRemoteConfigFetched = success;
  Log::Info("RMCF Fetched {}", FlagText(success));

  const bool useSecondManager = FirebaseRemoteConfigHelper::GetBool(RemoteConfigKey::use_vorel_ads_manager, false);
  *RemoteConfigKey::IS_USING_VOREL_ADSMANAGER = useSecondManager;
  Log::Info("RESULT RMCF Vorel_AdsManager_{}", FlagText(useSecondManager));
  if (useSecondManager) InitAdsBooster();
}

void MainController::ShowFirstScene() {
  // After the cloud's merge where the start-up makes one, so that the coins go into the purse that stays.
  UserStageProgress::PayUnpaidWinCoins();
  // A player without a finished stage skips the home screen and goes straight into the game.
  if (UserStageProgress::Instance().Data().stagesPlayed <= 0) {
    return Manager::Load(GameSortController::GAMESORT_SCENE_NAME);
  }
  // No session data is passed, as no attempt has just ended.
  Manager::Load(HomeController::HOME_SCENE_NAME, HomeController::Context{MAIN_SCENE_NAME});
}

// The loading bar.

void MainController::SetDisplayLoadingValue(float value) {
  // Stored before the event, so a listener that reads the field sees the new value.
  displayLoadingValue = value;
  OnDisplayLoadValueChanged.Raise(value);
}

Task<> MainController::CoLoadingBarIncrement() {
  while (displayLoadingValue < 1) {
    // Behind loadingValue the bar hurries; once level with it, it creeps on, so that it never
    // seems stuck.
    SetDisplayLoadingValue(displayLoadingValue + (displayLoadingValue < loadingValue ? kFastStep : kCreepStep));
    co_await NextFrame();
  }
}

// The second ad manager's path: it asks for consent and shows the launch advertisement itself.

void MainController::StartWithVorelAdsManager() {
  Log::Warning("INITIALIZE WITH VOREL_ADS_MANAGER");
  loadingValue = kSecondManagerStarts;
  // The result is ignored: the player moves on even if the manager failed to start.
  const auto onStarted = [this](bool /*initialized*/) {
    loadingValue = 1;
    ShowFirstScene();
  };
  VorelAdsManager& ads = VorelAdsManager::Instance();
  // Has to be known before Initialize, which may already show an advertisement.
  ads.SetRemoveAd(AdsRemovedFlag::CheckNoAds());
  ads.Initialize({this, onStarted});
}

// The in-house ad manager's path.

Task<> MainController::CoStartWithAdsManager() {
  Log::Warning("INITIALIZE WITH ADS_MANAGER");
  // Awaited as plain handles: a step that fails must not keep the player on the splash.
  const TaskHandle consent = UmpHandler::CoInitUmp();
  // Consent is settled before InitAdsManager makes the first ad requests.
  co_await consent;
  InitAdsManager();
  // The advertisements requested just above load during this wait. It also has to end before
  // ShowFirstScene pays out coins.
  const TaskHandle cloud = GpgSaveUtils::Instance().CoInit(kCloudBudget);
  co_await cloud;
  co_await NextFrame();

  loadingValue = kOnlyTheAdIsLeft;
  // ShowFirstScene is static and passed without an owner, so it doesn't depend on the splash still
  // being there when the advertisement closes.
  const auto launchAd = CoShowAd({kNoOwner, &ShowFirstScene});
  co_await launchAd;
  loadingValue = 1;
  ShowAdOnAppResume::overrideShowAdOnResume() = true;
}

void MainController::InitAdsManager() {
  ShowAdOnAppResume::overrideShowAdOnResume() = false;
  Service<MediationSdk>().SetVerboseLogging(false);
  const auto onSettings = [splash = Ref(this)](bool fetched) { CheckShowOpenAds(splash, fetched); };
  RemoteConfigAdsPlacement::CheckAndHandleFetchConfig({kNoOwner, onSettings});
  // Doesn't wait for the placement settings: both formats are requested at once, so whichever is
  // chosen has had the most time to load.
  LoadAd();
}

void MainController::LoadAd() {
  AdsManager& ads = AdsManager::Instance();
  ads.RequestAppOpenAd(appOpenAdSplash, {this, &MainController::OnFinishLoadOpenAds});
  ads.RequestInterstitialNoShow(interSplash, {this, &MainController::OnFinishLoadInterAd});
}

void MainController::CheckShowOpenAds(const Ref<MainController>& splash, bool configFetched) {
  const auto timeout = [](std::string_view key) {
    return BoundedAdWait(key, FirebaseRemoteConfigHelper::GetFloat(key, kDefaultAdLoadTimeout));
  };
  // The timeouts are set even if the splash has gone, since they apply to later advertisements
  // too.
  MAXAdsWrapper::TIMEOUT_LOADINTERAD_SEC() = timeout(RemoteConfigKey::timeout_load_inter);
  MAXAdsWrapper::TIMEOUT_LOADREWARDAD() = timeout(RemoteConfigKey::timeout_load_reward);

  AdsManager& ads = AdsManager::Instance();
  OpenAdType type = OpenAdType::DontShow;
  // Session 1 shows nothing and loads an interstitial for the game instead. Later sessions get the
  // interstitial if the settings arrived and allow it, and otherwise the app-open one: session 3
  // with a failed fetch gets AppOpenAd.
  if (AppSession::GetSessionNumber() > 1) {
    type = configFetched && !ads.DoNotShowAds(interSplash) ? OpenAdType::Interstitial : OpenAdType::AppOpenAd;
  } else {
    ads.RequestInterstitialNoShow(interGame);
  }
  if (splash) splash->MyOpenAdType = type;
}

// Each way through leads to onAdClosed, at once or when the manager reports the close; without
// that call the player would stay on the splash.
Task<> MainController::CoShowAd(Callback<> onAdClosed) {
  const auto choice = WaitFor([this] { return MyOpenAdType != OpenAdType::Unset; }, kAdTypeBudget);
  co_await choice;
  if (MyOpenAdType == OpenAdType::Unset) {
    MyOpenAdType = OpenAdType::Interstitial;
    Log::Info("Get open ad type config timed out. Default to Interstitial");
  }
  if (MyOpenAdType == OpenAdType::DontShow) co_return onAdClosed();

  // Fixed here, so a late answer from CheckShowOpenAds can't switch the format during the wait for
  // loading.
  const bool appOpen = MyOpenAdType == OpenAdType::AppOpenAd;
  // A reference, because the poll below has to see the value that a callback fills in later.
  const std::optional<bool>& loaded = appOpen ? doneLoadAppOpenAd : doneLoadInterAd;
  const auto load = WaitFor([&loaded] { return loaded.has_value(); }, kAdLoadBudget);
  co_await load;
  // Covers both an empty value, when time ran out, and false, when loading failed.
  if (loaded != true) co_return onAdClosed();

  const auto onClosed = [onAdClosed](bool /*shown*/) {
    // The next scene comes first, and then the advertisements for later are requested.
    onAdClosed();
    PreloadGameAd();
  };
  if (appOpen) {
    AdsManager::Instance().ShowAppOpenAd(appOpenAdSplash, {kNoOwner, onClosed});
  } else {
    AdsManager::Instance().ShowInterstitial(interSplash, {kNoOwner, onClosed});
  }
}

void MainController::PreloadGameAd() {
  AdsManager::Instance().RequestAppOpenAd(appOpenAdResume);
  AdsManager::Instance().RequestInterstitialNoShow(interGame);
}

}  // namespace shelfwise
