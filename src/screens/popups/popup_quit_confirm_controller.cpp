/*
 * Hides the picture of the lost life when the popup's data brings its own text.
 */
#include "screens/popups/popup_quit_confirm_controller.h"

namespace shelfwise {

void PopupQuitConfirmController::OnActive(const std::any& data) {
  PopupController::OnActive(data);
  lifeWarning->SetActive(!m_PopupData || m_PopupData->text.empty());
}

}  // namespace shelfwise
