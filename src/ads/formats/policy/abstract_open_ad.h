/// Keeps an app-open advertisement loaded, and shows it on the splash and when the app returns to the foreground.
#pragma once

#include <vector>

#include "ads/formats/policy/single_slot_format.h"

namespace shelfwise {

/// An empty placement id stands for the format as a whole.
class AbstractOpenAd : public SingleSlotFormat {
 public:
  AbstractOpenAd() : SingleSlotFormat(AdFormat::OpenAd) {}

  void PreloadOpenAd();
  void LoadOpenAd(std::string placementID = {});
  /// Never waits for a load. `onAdClosed` runs once: when the advertisement closes, or at once when none is ready.
  void ShowOpenAd(const std::string& placementID, Callback<> onAdClosed);

  bool IsOpenAdReadyToShow();
  bool IsShowingOpenAd() const { return isOnScreen; }
  void ResetOpenAdData() { slot.Renew(); }

 protected:
  /// A network's overrides call these two first.
  virtual void LoadNetworkOpenAd();
  virtual void ShowNetworkOpenAd();
  virtual bool IsOpenAdFromNetworkReady() const = 0;

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool IsReady() const final { return IsOpenAdFromNetworkReady(); }
  void Load() final { LoadNetworkOpenAd(); }
  void Handle(AdHappening happening) final;

  void OnOpenAdLoaded();
  void OnOpenAdLoadedFailed();
  void EndShow();
  void RunClosedCallbacks();
  void ShowResumeAd();

  /// Game seconds since the start; never reset.
  float openAdCountTime = 0;
  /// Of every request since the last close.
  std::vector<Callback<>> OnAdClosedCallback;
  bool isOnScreen = false;
};

}  // namespace shelfwise
