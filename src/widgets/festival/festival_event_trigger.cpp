/*
 * Reads the festival number once at start and raises every action that is listed for it, in list
 * order.
 */
#include "widgets/festival/festival_event_trigger.h"

#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"

namespace shelfwise {

FestivalType FestivalEventTrigger::GetCurrentFestival() {
  // The number is not checked: one outside the enum simply matches no action.
  return static_cast<FestivalType>(FirebaseRemoteConfigHelper::GetInt(RemoteConfigKey::festival_id, 0));
}

void FestivalEventTrigger::Start() {
  const FestivalType festival = GetCurrentFestival();
  for (const FestivalAction& action : _festivalActions) {
    if (action.TargetFestival == festival) action.OnFestival.Raise();
  }
}

}  // namespace shelfwise
