#include "screens/settings/cloud_backup_controller.h"

#include "engine/interface/text.h"
#include "playerdata/cloud/google_play_games_wrapper.h"

namespace shelfwise {

void CloudBackupController::OnSignInButton() {
  auto& savedGames = GooglePlayGamesWrapper::Instance();
  if (!savedGames.IsAuthenticated()) savedGames.Initialize({this, [this](SignInStatus) { Refresh(); }});
}

void CloudBackupController::Refresh() {
  buttonText->SetText(GooglePlayGamesWrapper::Instance().IsAuthenticated() ? "Signed in" : "Sign in with Google");
}

}  // namespace shelfwise
