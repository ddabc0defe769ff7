/*
 * Lays out the popup for a lost connection and the full screen that asks for consent to the
 * privacy policy. Each builder adds the controller to the scene root first, then hangs the visible
 * parts on it and wires the buttons, where there are some, to their components.
 */
#include "engine/scene.h"
#include "screens/gates/no_internet_popup_controller.h"
#include "screens/gates/policy_agreement_controller.h"
#include "widgets/effects/auto_rotate.h"
#include "widgets/kit/kit.h"
#include "widgets/settings/open_url_script.h"

namespace shelfwise {

void BuildNoInternetPopup(Scene& scene) {
  auto& screen = scene.Root().Add<NoInternetPopupController>();
  auto& card = ui::PopupCard(screen, {.title = "No connection", .tone = Tone::Red});
  ui::Picture(card, "Icons/no_wifi", {.size = Vec2(300)});
  ui::Label(card, "Shelfwise needs the internet to start a level. Please check your connection.", ui::TextStyle::Body);
  // A waiting line stands where a button might be. The popup also ignores the back key, so the
  // player cannot dismiss it: InternetChecker closes it when the network is back.
  auto& waiting = ui::Row(card, {.spacing = 18});
  ui::Picture(waiting, "Icons/spinner", {.tint = ui::kSoftInk, .size = Vec2(56)}).Object().Add<AutoRotate>();
  ui::Label(
      waiting,
      {.text = "Waiting for the network", .style = ui::TextStyle::Heading, .fontSize = 40, .color = ui::kSoftInk});
}

void BuildPolicyAgreement(Scene& scene) {
  auto& screen = scene.Root().Add<PolicyAgreementController>();
  Canvas& canvas = ui::ScreenCanvas(screen);
  const ui::ToneColors sky = ui::ColorsOf(Tone::Blue);
  // This is a main screen and not a popup, so it brings a background of its own.
  ui::Backdrop(canvas, sky.top, sky.lip);

  auto& card = ui::PlainCard(ui::SafeArea(canvas), {.title = "Welcome!"});
  ui::Showcase(card, "Icons/shield");
  ui::Label(card, "Before you play, please read and accept our privacy policy.", ui::TextStyle::Body);
  auto& policy = card.Object().Add<OpenUrlScript>();
  policy.appUrl.clear();
  ui::Button(card, {.name = "OpenUrl", .label = "Privacy policy", .shape = ui::ButtonShape::Link}, policy,
             &OpenUrlScript::OpenUrl);
  ui::Button(card, {.name = "OnAccept", .label = "Accept"}, screen, &PolicyAgreementController::OnAccept);
}

}  // namespace shelfwise
