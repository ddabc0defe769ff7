/// Keeps an interstitial loaded, shows it when the spacing allows, and tells the caller when to go on.
#pragma once

#include "ads/formats/policy/single_slot_format.h"

namespace shelfwise {

/// An empty placement id stands for the format as a whole.
class AbstractInterstitial : public SingleSlotFormat {
 public:
  AbstractInterstitial() : SingleSlotFormat(AdFormat::Interstitial) {}

  void PreloadInterstitial();
  void LoadInterstitial(std::string placementID = {});
  /// `onAdClosed` runs once: a second after the advertisement has appeared, so that the game changes behind it, or as
  /// soon as it is clear that none will.
  void ShowInterstitial(const std::string& placementID, Callback<> onAdClosed, float minLoadingTime);

  bool IsInterstitialReadyToShow(const std::string& placementID = {});
  bool IsShowingInter() const { return isShowingInter; }
  bool HasEnoughTimePassedSinceLastInter() const;
  void ResetTimeBetweenInterCountDown() { interShownTimeCD = 0; }
  void ResetInterstitialAdData() { slot.Renew(); }

 protected:
  /// A network's overrides call these two first.
  virtual void LoadNetworkInterstitial();
  virtual void ShowNetworkInterstitial();
  virtual bool IsInterstitialFromNetworkReady() const = 0;

  void Update() override;

 private:
  bool IsReady() const final { return IsInterstitialFromNetworkReady(); }
  void Load() final { LoadNetworkInterstitial(); }
  void Handle(AdHappening happening) final;

  void ServeShowRequest(const std::string& placementID, Callback<> onAdClosed, float minLoadingTime);
  Task<> WaitToShow(std::string placementID, float minLoadingTime);
  Task<bool> WaitForLoad(std::string placementID);
  void OnAdLoadedSuccessed();
  void OnAdLoadedFail();
  void OnAdOpenedSuccessed();
  void EndShow(bool reload);
  /// Lifts the overlay and lets the caller go on.
  void TriggerOnAdClosedEvent();

  /// Real seconds since the last show began.
  float interShownTimeCD = 999;
  bool isShowingInter = false;
  /// Beside the slot and not in it, so that a preload cannot lose a caller.
  Callback<> OnAdClosedCallBack;
  TaskHandle waitToShow;
  TaskHandle closingStep;
};

}  // namespace shelfwise
