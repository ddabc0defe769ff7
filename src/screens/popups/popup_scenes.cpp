/*
 * Builds the shared popups in code and ties each scene name to its builder. A builder adds the
 * controller to the scene's root and, where there is content to drive, hands it references to the
 * widgets it has laid out. The message and quit popups share one row of answers, and the two item
 * popups share one layout that differs in controller and title.
 */
#include "screens/popups/popup_scenes.h"

#include "engine/scene.h"
#include "screens/popups/item_powerup_unlocked.h"
#include "screens/popups/item_received_controller.h"
#include "screens/popups/popup_quit_confirm_controller.h"
#include "screens/popups/template_controllers.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_pieces.h"

namespace shelfwise {
namespace {

// Side by side, No and Yes take 350 + 36 + 350 = 736 units of width, with the row's spacing
// between them.
constexpr Vec2 kAnswerSize{350, 156};
constexpr float kMessageFont = 54;

Text& Message(ui::Card& card, std::string text) {
  return ui::Label(
      card, {.name = "Message", .text = std::move(text), .style = ui::TextStyle::Body, .fontSize = kMessageFont});
}

/// OK, or No and Yes side by side; the controller shows those that its data asks for.
void AddAnswers(PopupController& screen, ui::Card& card, Tone yes, Tone no) {
  RectTransform& row = ui::Row(card, {.name = "Answers", .spacing = 36, .padding = {0, 12, 0, 0}});
  screen.okButton = ui::Button(row, {.name = "OnOkButton", .label = "OK", .size = {480, kAnswerSize.y}});
  screen.noButton = ui::Button(row, {.name = "OnCancelButton", .label = "No", .tone = no, .size = kAnswerSize});
  // Yes carries the same object name as OK, so the controller's references are what tell the two
  // apart.
  screen.yesButton = ui::Button(row, {.name = "OnOkButton", .label = "Yes", .tone = yes, .size = kAnswerSize});
  // No and Yes start hidden, which leaves OK alone in the row until the controller switches them.
  screen.noButton->Object().SetActive(false);
  screen.yesButton->Object().SetActive(false);
}

void BuildMessage(Scene& scene) {
  auto& screen = scene.Root().Add<PopupController>();
  ui::Card& card = ui::PopupCard(screen, {});
  ui::Picture(card, "Icons/hint", {.size = Vec2(190)});
  // Starts empty, since this popup has no words of its own, unlike the quit popup below.
  screen.messageText = Message(card, "");
  AddAnswers(screen, card, Tone::Green, Tone::Blue);
}

void BuildQuitConfirm(Scene& scene) {
  auto& screen = scene.Root().Add<PopupQuitConfirmController>();
  ui::Card& card = ui::PopupCard(screen, {.title = "Are you sure?", .tone = Tone::Red});
  Image& heart = ui::Picture(card, "Icons/broken_heart", {.size = Vec2(280)});
  // The label hangs on the heart, so switching the heart off through lifeWarning takes the "-1"
  // away with it.
  ui::Label(heart, {.text = "-1",
                    .style = ui::TextStyle::Title,
                    .fontSize = 104,
                    .tone = Tone::Red,
                    .at = {ui::kBottomRight, {36, 0}}});
  screen.lifeWarning = heart.Object();
  screen.messageText = Message(card, "Give up this try?\nIt will cost you one life.");
  // The tones differ from the message popup: here Yes costs a life and is red, and No is green.
  AddAnswers(screen, card, Tone::Red, Tone::Green);
}

void BuildTemplate(Scene& scene) { ui::ScreenCanvas(scene.Root().Add<TemplateController>()); }

void BuildPopupTemplate(Scene& scene) {
  ui::PopupCard(scene.Root().Add<PopupTemplateController>(), {.close = "Close"});
}

}  // namespace

// Takes the controller by the type of the plain reward popup, so ItemPowerupUnlocked can pass
// through the same layout.
void LayOutItemReceived(ItemReceivedController& screen, const std::string& title) {
  ui::Card& card = ui::PopupCard(screen, {.title = title, .rays = true});
  screen.itemReceivedDisplay = ui::ReceivedItems(card, 210);
  screen.messageText = Message(card, "It's all yours!");
  screen.okButton = ui::Button(card, {.name = "OnOkButton", .label = "Collect"});
}

void RegisterCommonPopups() {
  Scenes::Register(PopupController::POPUP_SCENE_NAME, BuildMessage);
  Scenes::Register(PopupQuitConfirmController::POPUPQUITCONFIRM_SCENE_NAME, BuildQuitConfirm);
  Scenes::Register(ItemReceivedController::ITEMRECEIVED_SCENE_NAME,
                   [](Scene& scene) { LayOutItemReceived(scene.Root().Add<ItemReceivedController>(), "Reward!"); });
  Scenes::Register(ItemPowerupUnlocked::ITEMPOWERUPUNLOCKED_SCENE_NAME,
                   [](Scene& scene) { LayOutItemReceived(scene.Root().Add<ItemPowerupUnlocked>(), "Unlock"); });
  Scenes::Register(TemplateController::TEMPLATE_SCENE_NAME, BuildTemplate);
  Scenes::Register(PopupTemplateController::POPUPTEMPLATE_SCENE_NAME, BuildPopupTemplate);
}

}  // namespace shelfwise
