/*
 * Builds mail links from the stored address and opens the backup popup.
 */
#include "screens/settings/home_settings_controller.h"

#include <fmt/core.h>

#include "screens/settings/cloud_backup_controller.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/settings/open_url_helper.h"

namespace shelfwise {
namespace {

bool IsUnreserved(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string HomeSettingsController::MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The cast keeps bytes above 0x7F from turning negative: the two UTF-8 bytes of "é" become
    // "%C3%A9", and a line break "\r\n" becomes "%0D%0A".
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

void HomeSettingsController::Send(std::string_view subject, std::string_view body) {
  // Subject and body are escaped because a bare "&" in either would start a new field of the link.
  OpenUrlHelper::OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", m_MailFeedBack, MyEscapeURL(subject), MyEscapeURL(body)));
}

void HomeSettingsController::OnBackupButton() { Manager::Add(CloudBackupController::CLOUDBACKUP_SCENE_NAME); }

}  // namespace shelfwise
