/// A text panel for testers that stays through screen changes until it is closed.
#pragma once

#include <string_view>

#include "engine/interface/text.h"

namespace shelfwise {

class ErrorDialog : public Component {
 public:
  Ref<Text> errorText;

  void SetText(std::string_view text) { errorText->SetText(text); }
  void AddText(std::string_view text) { SetText(errorText->GetText() + std::string(text)); }
  void Close() { Object().Destroy(); }

 protected:
  void Start() override { Object().KeepAcrossScenes(); }
};

}  // namespace shelfwise
