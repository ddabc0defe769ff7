/*
 * Stores the player's consent in the preferences, reads it back and leads on to the first stage.
 */
#include "screens/gates/policy_agreement_controller.h"

#include "engine/preferences.h"
#include "screens/gameplay/game_sort_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

bool PolicyAgreementController::HasAcceptedPolicy() { return Preferences::GetInt(PREF_HAS_ACCEPTED_POLICY) == 1; }

void PolicyAgreementController::OnAccept() {
  Preferences::SetInt(PREF_HAS_ACCEPTED_POLICY, 1);
  // Written out before the next screen loads, so the consent does not depend on what follows.
  Preferences::Save();
  // Carries no Context, so the stored current stage opens.
  Manager::Load(GameSortController::GAMESORT_SCENE_NAME);
  FirebaseManager::LogEvent(TrackingName::Policy_Btn_Accept_Tap);
}

}  // namespace shelfwise
