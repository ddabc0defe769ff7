/*
 * Looks up the slider on its own object and the splash controller among its parents, then passes
 * each value from the controller's signal to the slider.
 */
#include "screens/main/main_loading_bar.h"

#include "engine/interface/slider.h"
#include "screens/main/main_controller.h"

namespace shelfwise {

void MainLoadingBar::Start() {
  slider = Object().Get<Slider>();
  const Ref<MainController> splash = Object().GetInParents<MainController>();
  splash->OnDisplayLoadValueChanged.Subscribe(this, &MainLoadingBar::OnLoadValueChanged);
}

void MainLoadingBar::OnLoadValueChanged(float value) { slider->SetValue(value); }

}  // namespace shelfwise
