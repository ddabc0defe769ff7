/// The popup on which the player signs in to the saved-games service.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class Text;

class CloudBackupController : public Controller {
 public:
  static constexpr char CLOUDBACKUP_SCENE_NAME[] = "CloudBackup";

  /// The sign-in button's label, which also tells the outcome.
  Ref<Text> buttonText;

  std::string SceneName() const override { return CLOUDBACKUP_SCENE_NAME; }

  void OnSignInButton();

 protected:
  void Start() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace shelfwise
