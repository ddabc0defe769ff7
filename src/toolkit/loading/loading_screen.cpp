#include "toolkit/loading/loading_screen.h"

#include "engine/clock.h"
#include "engine/interface/slider.h"
#include "toolkit/loading/loading_anywhere.h"

namespace shelfwise {

float LoadingScreen::MinimumLoadingTime() const {
  return minimumLoadingTime >= 0 ? minimumLoadingTime : LoadingAnywhere::MinimumLoadTime();
}

float LoadingScreen::GetProgress() const { return loadingBar->Value(); }
void LoadingScreen::SetProgress(float value) { loadingBar->SetValue(value); }

void LoadingScreen::Show() {
  timerLoad = 0;
  Object().SetActive(true);
}

void LoadingScreen::Update() { timerLoad += Clock::Delta(); }

// Not a waiting routine: with two hides pending, the first to end would stop the other before its callback.
void LoadingScreen::Hide(Callback<> onHide) { HideAfterMinimumTime(std::move(onHide)); }

Task<> LoadingScreen::HideAfterMinimumTime(Callback<> onHide) {
  while (Object().ActiveSelf() && timerLoad < MinimumLoadingTime()) co_await NextFrame();
  Object().SetActive(false);
  onHide();
}

}  // namespace shelfwise
