/// Says that the network is needed. Only `InternetChecker` closes it.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class NoInternetPopupController : public Controller {
 public:
  static constexpr char NOINTERNETPOPUP_SCENE_NAME[] = "NoInternetPopup";

  /// The live popup, or null.
  static NoInternetPopupController* Instance();

  std::string SceneName() const override { return NOINTERNETPOPUP_SCENE_NAME; }
  void OnKeyBack() override {}

 protected:
  void Awake() override;
};

void BuildNoInternetPopup(Scene& scene);

}  // namespace shelfwise
