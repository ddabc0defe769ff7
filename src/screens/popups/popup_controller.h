/// The message popup, with an OK button or with YES and NO. Its data is a `PopupData`.
#pragma once

#include <optional>
#include <string>

#include "toolkit/screen_stack/controller.h"
#include "toolkit/screen_stack/popup_data.h"

namespace shelfwise {

class Button;
class Text;

class PopupController : public Controller {
 public:
  static constexpr const char* POPUP_SCENE_NAME = kMessagePopupScene;

  /// Keeps the words that the scene gave it when the data has none.
  Ref<Text> messageText;
  Ref<Button> okButton;
  /// Optional, and may be the OK button.
  Ref<Button> yesButton;
  /// Optional.
  Ref<Button> noButton;
  bool autoAddListenerToButtons = true;

  std::string SceneName() const override { return POPUP_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  /// Runs `onOk` after OK or YES, and `onCancel` however else the popup was closed.
  void OnHidden() override;
  void OnKeyBack() override {}
  virtual void OnOkButton();
  virtual void OnCancelButton();

 protected:
  std::optional<PopupData> m_PopupData;

 private:
  void ShowData(const PopupData& data);
  void Answer(bool ok);

  bool m_OkTapped = false;
  bool answered = false;
};

}  // namespace shelfwise
