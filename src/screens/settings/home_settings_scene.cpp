/*
 * Lays out two popups. Each builder adds its controller to the scene's root, then a card whose
 * buttons call that controller's methods. The settings popup gives its controller the address and
 * texts for mail, while the backup popup gives its own the objects that it later shows and hides.
 */
#include "screens/settings/home_settings_scene.h"

#include "content/link_settings.h"
#include "engine/scene.h"
#include "screens/settings/cloud_backup_controller.h"
#include "screens/settings/home_settings_controller.h"
#include "screens/settings/settings_rows.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void BuildHomeSettings(Scene& scene) {
  auto& screen = scene.Root().Add<HomeSettingsController>();
  // These three replace the controller's defaults, and SendEmail reads them at the tap.
  screen.m_MailFeedBack = LinkSettings::Get().supportMail;
  screen.m_Subject = "Shelfwise feedback";
  screen.m_Body = "Hello Shelfwise team,\r\n\r\n";

  auto& card = ui::PopupCard(screen, {.title = "Settings", .tone = Tone::Blue, .close = "Close", .spacing = 28});
  AddSettingsToggles(card);
  // Two buttons of 362 and the gap of 16 between them take 740 across.
  constexpr Vec2 kButtonSize{362, 128};
  auto& row = ui::Row(card, {.spacing = 16});
  ui::Button(
      row,
      {.name = "OnBackupButton", .label = "Backup", .icon = "Icons/cloud", .tone = Tone::Violet, .size = kButtonSize},
      screen, &HomeSettingsController::OnBackupButton);
  ui::Button(row,
             {.name = "SendEmail", .label = "Contact", .icon = "Icons/mail", .tone = Tone::Blue, .size = kButtonSize},
             screen, &HomeSettingsController::SendEmail);
  AddSettingsLinks(card);
}

void BuildCloudBackup(Scene& scene) {
  auto& screen = scene.Root().Add<CloudBackupController>();
  auto& card = ui::PopupCard(screen, {.title = "Cloud backup", .tone = Tone::Blue, .close = "Close"});
  ui::Showcase(card, "Icons/cloud");
  ui::Label(card, "While you are signed in, your levels, coins, powerups and skins are kept safe in the cloud.",
            ui::TextStyle::Body);
  // The label given here stands only until Refresh writes its own text into it.
  ui::KitButton& signIn = ui::Button(card, {.name = "OnSignInButton", .label = "Sign in", .size = {720, 150}}, screen,
                                     &CloudBackupController::OnSignInButton);
  // Refresh, which Start calls, uses these two and signedInState, so all three must be assigned
  // before Start runs.
  screen.signInButton = signIn.Object();
  screen.buttonText = signIn.label;

  // Signed in is a state, not something to tap.
  RectTransform& signedIn = ui::Row(card, {.name = "SignedIn", .spacing = 24, .padding = {44, 26, 56, 26}});
  ui::Background(signedIn, ui::Surface::Well);
  Image& tick =
      ui::Panel(signedIn, {.name = "Tick", .surface = ui::Surface::Tile, .tone = Tone::Green, .size = Vec2(84)});
  ui::Picture(tick, "Icons/check", {.size = Vec2(52)});
  ui::Label(signedIn, {.text = "Signed in", .style = ui::TextStyle::Heading, .fontSize = 56});
  // Starts hidden so that it does not stand beside the button before Refresh has chosen between
  // them.
  signedIn.Object().SetActive(false);
  screen.signedInState = signedIn.Object();
}

}  // namespace shelfwise
