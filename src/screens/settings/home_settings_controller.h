/// The settings popup of the home screen.
#pragma once

#include <string_view>

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class HomeSettingsController : public Controller {
 public:
  static constexpr char HOMESETTINGS_SCENE_NAME[] = "HomeSettings";

  /// The support address.
  std::string m_MailFeedBack;
  std::string m_Subject = "My Subject";
  std::string m_Body = "My Body\r\nFull of non-escaped chars";

  /// Percent-encodes a text for the query of a mail link, where a space must be "%20" and never "+".
  static std::string MyEscapeURL(std::string_view text);

  std::string SceneName() const override { return HOMESETTINGS_SCENE_NAME; }

  void SendEmail() { Send(m_Subject, m_Body); }
  void Send(std::string_view subject, std::string_view body);
  void OnBackupButton();
};

}  // namespace shelfwise
