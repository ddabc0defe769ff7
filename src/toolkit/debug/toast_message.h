/// A short message for testers that lies over every screen and goes by itself, or on its button.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace shelfwise {

class Text;

class ToastMessage : public Component {
 public:
  static constexpr const char* kTemplatePath = "ToastMessageCanvas";

  Ref<Text> text;

  /// Each message gets a toast of its own. The seconds are real ones, so that it goes while the game is paused too.
  static void ShowMessage(std::string_view msg, float destroyAfterSec);

  void Setup(std::string_view str, float destroyAfterSec);
  void OnOkButtonClick();

 protected:
  void Awake() override;
};

}  // namespace shelfwise
