/*
 * Builds the two revive prompts from shared parts: a red card with the purse and lives, a wide
 * revive button, and a row with the two ways out. What depends on the attempt starts hidden, and
 * the controllers show the part that applies in `OnActive`. The buttons are bound to methods of
 * `RevivePromptBase`; as these are virtual, a tap reaches the override of the prompt at hand.
 */
#include <fmt/core.h>

#include "content/game_const.h"
#include "engine/scene.h"
#include "screens/popup_dressing.h"
#include "screens/revive/revive_objective_prompt_controller.h"
#include "screens/revive/revive_prompt_controller.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

ui::Card& AddPromptCard(RevivePromptBase& screen, std::string title) {
  auto& card = ui::PopupCard(screen, {.title = std::move(title), .tone = Tone::Red, .spacing = 30});
  AddPurse(card);
  AddLives(card);
  return card;
}

ui::KitButton& AddReviveButton(ui::Card& card, RevivePromptBase& screen, ui::ButtonOptions options) {
  // The name and size given here replace those in `options`, so callers set just the looks: label,
  // icon or price.
  options.name = "OnReviveButton";
  options.size = {ui::kFill, 168};
  return Shine(ui::Button(card, options, screen, &RevivePromptBase::OnReviveButton));
}

/// Says on its corner that it costs a life.
void AddWayOut(ui::Node row, RevivePromptBase& screen, ui::ButtonOptions options, void (RevivePromptBase::*action)()) {
  options.size = {350, 132};
  // The heart is a child of the button but floats on its corner, apart from the label. Its "-1"
  // has to match the `UseTicket(1)` in both `OnRetry` and `OnGiveUpButton`.
  Image& heart = ui::Picture(ui::Button(row, options, screen, action), "Icons/heart", {.size = Vec2(88)});
  ui::Float(heart, {ui::kTopRight, {-22, -8}});
  ui::Label(heart, {.text = "-1", .fontSize = 42, .tone = Tone::Red, .at = {ui::kCenter, {0, 4}}});
}

void AddWaysOut(ui::Card& card, RevivePromptBase& screen) {
  auto& row = ui::Row(card, {.spacing = 40, .padding = {0, 16, 0, 0}});
  AddWayOut(row, screen, {.name = "OnRetry", .label = "Retry", .tone = Tone::Blue}, &RevivePromptBase::OnRetry);
  AddWayOut(row, screen, {.name = "OnGiveUpButton", .label = "Give up", .tone = Tone::Grey},
            &RevivePromptBase::OnGiveUpButton);
}

/// Starts inactive.
SceneObject& AddObjectiveGroup(ui::Card& card, std::string_view icon, int amount, std::string_view unit) {
  // `unit` serves twice, as the object's name and as the word after the amount.
  auto& group = ui::Column(card, {.name = std::string(unit), .size = {ui::kFill, 0}});
  ui::Showcase(group, icon);
  ui::Label(group, {.text = fmt::format("+{} {}", amount, unit), .style = ui::TextStyle::Reward, .fontSize = 96});
  group.Object().SetActive(false);
  return group.Object();
}

}  // namespace

void BuildRevivePrompt(Scene& scene) {
  auto& screen = scene.Root().Add<RevivePromptController>();
  auto& card = AddPromptCard(screen, "Shelves are stuck!");
  ui::Showcase(card, "InventoryItemIcons/shuffle");
  ui::Label(card, "A shuffle gets you going again.", ui::TextStyle::Body);
  screen.offerText = ui::Label(card, "", ui::TextStyle::Note);

  // Makes a revive button that stays hidden until `ShowOffer` picks it. Since one of them shows at
  // a time, they can all be added to the same card. It returns the button rather than its object,
  // because the shuffle's price label is needed below.
  const auto addHidden = [&](ui::ButtonOptions options) -> ui::KitButton& {
    ui::KitButton& button = AddReviveButton(card, screen, std::move(options));
    button.Object().SetActive(false);
    return button;
  };
  screen.wandButton = addHidden({.label = "Magic wand", .icon = "InventoryItemIcons/match_wand"}).Object();
  screen.transformButton = addHidden({.label = "Clone", .icon = "InventoryItemIcons/clone_swap"}).Object();
  screen.watchAdButton = addHidden({.label = "Free shuffle", .icon = "Icons/video"}).Object();
  // The tag is made from the constant that `BuyPowerup` charges, so the price shown and the price
  // paid stay the same.
  auto& shuffle = addHidden({.label = "Shuffle", .price = std::to_string(RevivePromptController::_reviveCoinCost)});
  screen.shuffleButton = shuffle.Object();
  // The coin and the number are kept apart from the button, as `ShowOffer` hides them when the
  // shuffle is already owned. The coin is looked up by name, so this depends on the kit calling
  // that child "Coin".
  screen.priceTag = {shuffle.Object().Find("Coin"), shuffle.price->Object()};
  AddWaysOut(card, screen);
}

void BuildReviveObjectivePrompt(Scene& scene) {
  auto& screen = scene.Root().Add<ReviveObjectivePromptController>();
  auto& card = AddPromptCard(screen, "So close!");
  // The card's own title doubles as the controller's text: "So close!" gives way to the reason
  // once `OnActive` knows that it was time or moves.
  screen.titleText = card.title;
  screen.timeObjectiveGroup = AddObjectiveGroup(card, "Icons/clock", GameConst::TIME_ADD_ON_REVIVE_SEC, "seconds");
  screen.moveObjectiveGroup = AddObjectiveGroup(card, "Icons/moves", GameConst::MOVE_ADD_ON_REVIVE, "moves");
  ui::Label(card, "Watch a short video and carry on where you left off.", ui::TextStyle::Body);
  AddReviveButton(card, screen, {.label = "Keep playing", .icon = "Icons/video"});
  AddWaysOut(card, screen);
}

}  // namespace shelfwise
