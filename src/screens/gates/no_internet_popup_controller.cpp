/*
 * Remembers the live popup when it wakes, so that InternetChecker can find and close it.
 */
#include "screens/gates/no_internet_popup_controller.h"

#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<NoInternetPopupController>> instance;

}  // namespace

// Still null between the request to open the popup and its Awake.
NoInternetPopupController* NoInternetPopupController::Instance() { return instance->Get(); }

void NoInternetPopupController::Awake() {
  Controller::Awake();
  *instance = this;
}

}  // namespace shelfwise
