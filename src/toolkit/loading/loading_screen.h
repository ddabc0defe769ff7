/// The usual loading overlay: it has a progress bar and, once shown, stays for a minimum of game time.
#pragma once

#include "engine/component.h"
#include "toolkit/loading/i_loading_screen.h"

namespace shelfwise {

class Slider;

class LoadingScreen : public Component, public ILoadingScreen {
 public:
  Ref<Slider> loadingBar;
  /// Negative for `LoadingAnywhere::MinimumLoadTime`.
  float minimumLoadingTime = -1;

  float MinimumLoadingTime() const;

  float GetProgress() const override;
  void SetProgress(float value) override;
  void Show() override;
  void Hide(Callback<> onHide) override;
  SceneObject& GetSceneObject() const override { return Object(); }

 protected:
  void Update() override;

 private:
  Task<> HideAfterMinimumTime(Callback<> onHide);

  float timerLoad = 0;
};

}  // namespace shelfwise
