/// Two empty screens to copy when starting a new one.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class TemplateController : public Controller {
 public:
  static constexpr char TEMPLATE_SCENE_NAME[] = "Template";

  std::string SceneName() const override { return TEMPLATE_SCENE_NAME; }
};

class PopupTemplateController : public Controller {
 public:
  static constexpr char POPUPTEMPLATE_SCENE_NAME[] = "PopupTemplate";

  std::string SceneName() const override { return POPUPTEMPLATE_SCENE_NAME; }
};

}  // namespace shelfwise
