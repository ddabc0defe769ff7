/*
 * Shows a message and reports the answer once the popup is hidden. OnActive keeps the data and
 * connects the buttons. A press goes through Answer, which records the choice and closes the
 * popup; OnHidden then picks the callback from that record.
 */
#include "screens/popups/popup_controller.h"

#include <utility>
#include "engine/interface/button.h"
#include "engine/interface/text.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void Relabel(const Ref<Button>& button, const std::string& label) {
  // An empty label keeps the words that the button already has.
  if (!button || label.empty()) return;
  if (Text* text = button->Object().GetInChildren<Text>()) text->SetText(label);
}

}  // namespace

void PopupController::OnActive(const std::any& data) {
  Controller::OnActive(data);
  if (const auto* given = std::any_cast<PopupData>(&data)) {
    m_PopupData = *given;
    ShowData(*given);
  }
  if (!autoAddListenerToButtons) return;
  okButton->onClick.Subscribe(this, &PopupController::OnOkButton);
  // One button may serve as both OK and YES; the comparison keeps it from being subscribed twice.
  if (yesButton && yesButton != okButton) yesButton->onClick.Subscribe(this, &PopupController::OnOkButton);
  if (noButton) noButton->onClick.Subscribe(this, &PopupController::OnCancelButton);
}

void PopupController::OnHidden() {
  if (m_PopupData) (m_OkTapped ? m_PopupData->onOk : m_PopupData->onCancel)();
}

void PopupController::OnOkButton() { Answer(true); }

void PopupController::OnCancelButton() { Answer(false); }

void PopupController::ShowData(const PopupData& data) {
  const bool asks = data.type == PopupType::YES_NO;
  // For a shared button these two calls would contradict each other: with a plain message, the
  // second would hide what the first had shown.
  if (yesButton && yesButton != okButton) {
    SetShown(okButton, !asks);
    SetShown(yesButton, asks);
  }
  SetShown(noButton, asks);
  if (!data.text.empty()) messageText->SetText(data.text);
  Relabel(okButton, data.okText);
  Relabel(yesButton, data.okText);
  Relabel(noButton, data.cancelText);
}

void PopupController::Answer(bool ok) {
  if (std::exchange(answered, true)) return;  // Two fingers can press both buttons in one frame.
  m_OkTapped = ok;
  Manager::Close(this);
}

}  // namespace shelfwise
