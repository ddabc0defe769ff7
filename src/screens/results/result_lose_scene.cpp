/*
 * Lays out the card of a lost attempt and ties its two buttons to the controller.
 */
#include "engine/scene.h"
#include "screens/popup_dressing.h"
#include "screens/results/result_lose_controller.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void BuildResultLose(Scene& scene) {
  auto& screen = scene.Root().Add<ResultLoseController>();
  // The card is given no close button and the controller ignores the back key, so the player
  // leaves through Retry or GoHome.
  auto& card = ui::PopupCard(screen, {.title = "So close!", .tone = Tone::Red, .spacing = 30});
  AddPurse(card);
  AddLives(card);

  ui::Showcase(card, "Icons/broken_heart");
  // Stays empty until OnActive writes the level into it.
  screen.stageText = ui::Label(card, "", ui::TextStyle::Heading);
  ui::Label(card, "The shelves will wait for you.\nHave another go!", ui::TextStyle::Note);
  Shine(ui::Button(card, {.name = "Retry", .label = "Try again", .icon = "Icons/retry"}, screen,
                   &ResultLoseController::Retry));
  ui::Button(card, {.name = "GoHome", .label = "Home", .icon = "Icons/home", .tone = Tone::Blue, .size = {460, 136}},
             screen, &ResultLoseController::GoHome);
}

}  // namespace shelfwise
