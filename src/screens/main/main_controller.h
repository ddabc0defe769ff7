/// The splash screen, which runs the start-up and opens the first real screen.
#pragma once

#include <functional>
#include <optional>

#include "engine/signal.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

/// Every wait has a budget, so the game opens whatever the services do. An answer that comes after this screen is gone
/// still sets what it sets for the run, which is why its handlers are static.
class MainController : public Controller {
 public:
  enum class OpenAdType { Unset, AppOpenAd, Interstitial, DontShow };

  static constexpr auto MAIN_SCENE_NAME = "Main";

  Signal<float> OnDisplayLoadValueChanged;

  std::string SceneName() const override { return MAIN_SCENE_NAME; }
  void OnKeyBack() override {}

  /// What the bar moves towards, from 0 to 1.
  float LoadingValue() const { return loadingValue; }
  float DisplayLoadingValue() const { return displayLoadingValue; }
  void SetDisplayLoadingValue(float value);

  /// The current stage for a new player, else the home screen.
  static void ShowFirstScene();

 protected:
  void Start() override;

 private:
  Task<> CoStartUp();
  void BeginSession();
  Task<> CoLoadingBarIncrement();
  /// Polls until `isKnown`, or until the budget is used up.
  Task<> WaitFor(std::function<bool()> isKnown, double budget);
  static void OnFirebaseReady(bool ready);
  static void OnFirebaseRemoteConfigReady(const Ref<MainController>& splash, bool success);

  void StartWithVorelAdsManager();

  // The in-house ad manager's path.
  Task<> CoStartWithAdsManager();
  void InitAdsManager();
  void LoadAd();
  void OnFinishLoadOpenAds(bool loaded) { doneLoadAppOpenAd = loaded; }
  void OnFinishLoadInterAd(bool loaded) { doneLoadInterAd = loaded; }
  static void CheckShowOpenAds(const Ref<MainController>& splash, bool configFetched);
  /// Ends as soon as it has asked for the show; `onAdClosed` runs when that is over, or at once with no advertisement.
  Task<> CoShowAd(Callback<> onAdClosed);
  static void PreloadGameAd();

  float loadingValue = 0;
  float displayLoadingValue = 0;
  std::optional<bool> firebaseRemoteConfigFetched;
  OpenAdType MyOpenAdType = OpenAdType::Unset;
  std::optional<bool> doneLoadAppOpenAd;
  std::optional<bool> doneLoadInterAd;
};

}  // namespace shelfwise
