/*
 * Switches the popup between its button and its signed-in state by asking the saved-games wrapper.
 */
#include "screens/settings/cloud_backup_controller.h"

#include "engine/interface/text.h"
#include "engine/scene_object.h"
#include "playerdata/cloud/google_play_games_wrapper.h"

namespace shelfwise {

void CloudBackupController::OnSignInButton() {
  auto& savedGames = GooglePlayGamesWrapper::Instance();
  // The callback ignores the status and lets Refresh ask the wrapper again, so success and failure
  // take the same path.
  if (!savedGames.IsAuthenticated()) savedGames.Initialize({this, [this](SignInStatus) { Refresh(); }});
}

void CloudBackupController::Refresh() {
  const bool signedIn = GooglePlayGamesWrapper::Instance().IsAuthenticated();
  signInButton->SetActive(!signedIn);
  signedInState->SetActive(signedIn);
  buttonText->SetText("Sign in with Google");
}

}  // namespace shelfwise
