/*
 * Builds the switches and links of a settings card. AddSettingsToggles puts one logger on the
 * column of switches; AddRow lays out a row, reports its taps to that logger and hands back the
 * switch's object, to which the caller adds the component that binds it to its setting.
 * AddSettingsLinks makes two link buttons, each carrying the script that opens its address, and
 * ends with the privacy options button.
 */
#include "screens/settings/settings_rows.h"

#include "content/link_settings.h"
#include "screens/settings/firebase_setting_logger.h"
#include "toolkit/audio/audio_toggle.h"
#include "widgets/ads/ad_buttons.h"
#include "widgets/kit/kit.h"
#include "widgets/settings/hint_toggle.h"
#include "widgets/settings/notice_toggle.h"
#include "widgets/settings/open_url_script.h"
#include "widgets/settings/vibration_toggle.h"

namespace shelfwise {
namespace {

using Logger = FirebaseSettingLogger;

constexpr float kRowHeight = 124;
constexpr Vec2 kLinkSize{360, 84};
constexpr float kLinkFont = 42;

// One row's texts and icon, with the logger method that reports its switch.
struct Setting {
  const char* name;
  const char* label;
  const char* icon;
  void (Logger::*log)(bool);
};

/// Answers the switch's object, for the component that binds it to its setting.
SceneObject& AddRow(Logger& logger, const Setting& setting) {
  auto& row = ui::Row(logger, {.padding = Insets::Sides(28, 0), .size = {ui::kFill, kRowHeight}});
  ui::Background(row, ui::Surface::Well);
  ui::Picture(row, setting.icon, {.size = Vec2(84)});
  ui::Label(row, {.text = setting.label, .style = ui::TextStyle::Heading, .fontSize = 52});
  ui::Spacer(row);

  // Only taps are reported: a switch also changes when it takes the stored state.
  Toggle& toggle = ui::Switch(row, {.name = setting.name, .size = {164, 84}});
  // `log` is copied because `setting` is a temporary at the calls below and is gone by the first
  // tap. Logger and toggle are captured by reference, so they must live as long as the
  // subscription. The state is read at the tap, not when the row is built.
  toggle.onClick.Subscribe(&logger, [&logger, &toggle, log = setting.log] { (logger.*log)(toggle.IsOn()); });
  return toggle.Object();
}

void AddLink(ui::Node row, const char* name, const char* label, const std::string& url, const std::string& appUrl) {
  auto& button = ui::Button(row, {.name = name, .label = label, .shape = ui::ButtonShape::Link, .size = kLinkSize});
  button.label->SetFontSize(kLinkFont);
  auto& link = button.Object().Add<OpenUrlScript>();
  link.url = url;
  link.appUrl = appUrl;
  button.onClick.Subscribe(&link, &OpenUrlScript::OpenUrl);
}

}  // namespace

void AddSettingsToggles(ui::Node card) {
  // The logger is both the reporter and the parent of the rows, since AddRow builds each row under
  // it.
  auto& logger = ui::Column(card, {.name = "Switches", .spacing = 12, .size = {ui::kFill, 0}}).Object().Add<Logger>();
  // Music and sound use the same component; the flag set on it tells which of the two the switch
  // controls.
  AddRow(logger, {"MusicToggle", "Music", "Icons/music", &Logger::LogSettingMusicChange})
      .Add<AudioToggle>()
      .isControlBgm = true;
  AddRow(logger, {"SoundToggle", "Sound", "Icons/sound", &Logger::LogSettingSfxChange})
      .Add<AudioToggle>()
      .isControlSfx = true;
  AddRow(logger, {"VibrationToggle", "Vibration", "Icons/vibrate", &Logger::LogSettingHapticChange})
      .Add<VibrationToggle>();
  AddRow(logger, {"HintToggle", "Hints", "Icons/hint", &Logger::LogSettingHintChange}).Add<HintToggle>();
  AddRow(logger, {"NoticeToggle", "Notifications", "Icons/bell", &Logger::LogSettingNotiChange}).Add<NoticeToggle>();
}

void AddSettingsLinks(ui::Node card) {
  const LinkSettings& links = LinkSettings::Get();
  auto& row = ui::Row(card, {.name = "Links", .spacing = 12});
  AddLink(row, "OpenPrivacyPolicy", "Privacy policy", links.privacyPolicy, "");
  AddLink(row, "OpenCommunity", "Community", links.communityPage, links.communityApp);
  // Goes on the card itself rather than into the row of links, but takes their font size to match
  // them.
  AddPrivacyOptionsButton(card).label->SetFontSize(kLinkFont);
}

}  // namespace shelfwise
