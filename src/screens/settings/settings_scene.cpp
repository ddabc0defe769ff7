/*
 * Lays out the pause menu: the shared switches, a wide button to continue, replay and quit side by
 * side, and the shared links. The buttons only record a choice in the controller and close the
 * popup; the replay or the question before quitting follows once it is hidden.
 */
#include "engine/scene.h"
#include "screens/settings/settings_controller.h"
#include "screens/settings/settings_rows.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void BuildSettings(Scene& scene) {
  auto& screen = scene.Root().Add<SettingsController>();
  auto& card = ui::PopupCard(screen, {.title = "Paused", .tone = Tone::Blue, .close = "Close", .spacing = 26});
  AddSettingsToggles(card);

  ui::Button(card, {.name = "OnResumeButton", .label = "Continue", .icon = "Icons/play", .size = {ui::kFill, 160}},
             screen, &SettingsController::OnResumeButton);
  // The pair takes 716 across, before the row's spacing.
  constexpr Vec2 kHalfWidth{358, 136};
  auto& ways = ui::Row(card);
  ui::Button(
      ways,
      {.name = "OnReplayButton", .label = "Replay", .icon = "Icons/retry", .tone = Tone::Blue, .size = kHalfWidth},
      screen, &SettingsController::OnReplayButton);
  ui::Button(ways,
             {.name = "OnQuitButton", .label = "Quit", .icon = "Icons/home", .tone = Tone::Red, .size = kHalfWidth},
             screen, &SettingsController::OnQuitButton);
  AddSettingsLinks(card);
}

}  // namespace shelfwise
