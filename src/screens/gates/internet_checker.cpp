#include "screens/gates/internet_checker.h"

#include "board/events/game_event.h"
#include "engine/clock.h"
#include "engine/player.h"
#include "engine/run_local.h"
#include "screens/gates/no_internet_popup_controller.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

const RunLocal<bool> showingPopup;

}  // namespace

bool InternetChecker::ShowingNoInternetPopup() { return *showingPopup; }

void InternetChecker::Start() {
  EventBus::AddListener<GameEvent>(this, &InternetChecker::OnGameEvent);
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig({this, &InternetChecker::OnRemoteConfigFetch});
}

void InternetChecker::Update() {
  if (Clock::RealTime() < timer) return;
  timer = Clock::RealTime() + checkInterval;

  const bool reachable = Player::Current().NetworkReachable();
  if (checkInternet && !reachable && !*showingPopup) {
    Manager::Add(NoInternetPopupController::NOINTERNETPOPUP_SCENE_NAME);
    *showingPopup = true;
  } else if (reachable && *showingPopup) {
    auto* popup = NoInternetPopupController::Instance();
    if (!popup) return;  // It is still loading, and nothing else would ever close it.
    Manager::Close(popup);
    *showingPopup = false;
  }
}

// A change of screen takes the popup along with the checker, and the next checker must be free to open another.
void InternetChecker::OnDestroy() { *showingPopup = false; }

void InternetChecker::OnRemoteConfigFetch(bool success) {
  if (success) checkInternet = FirebaseRemoteConfigHelper::GetBool(RemoteConfigKey::require_internet, true);
}

void InternetChecker::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::Start && !*showingPopup) checkInternet = false;
}

}  // namespace shelfwise
