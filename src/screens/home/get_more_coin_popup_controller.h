/// The popup that tells where coins come from.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class GetMoreCoinPopupController : public Controller {
 public:
  static constexpr char GETMORECOINPOPUP_SCENE_NAME[] = "GetMoreCoinPopup";

  std::string SceneName() const override { return GETMORECOINPOPUP_SCENE_NAME; }
};

}  // namespace shelfwise
