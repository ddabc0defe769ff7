/// The popup on which the player signs in to the saved-games service.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class Text;

class CloudBackupController : public Controller {
 public:
  static constexpr char CLOUDBACKUP_SCENE_NAME[] = "CloudBackup";

  /// Shown until the player is signed in; a failed sign-in leaves it up to be tried again.
  Ref<SceneObject> signInButton;
  Ref<Text> buttonText;
  /// Shown in its place once signed in.
  Ref<SceneObject> signedInState;

  std::string SceneName() const override { return CLOUDBACKUP_SCENE_NAME; }

  void OnSignInButton();

 protected:
  void Start() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace shelfwise
