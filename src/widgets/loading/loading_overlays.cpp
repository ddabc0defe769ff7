#include "widgets/loading/loading_overlays.h"

#include "engine/graphics/clip_player.h"
#include "engine/key_shield.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/loading/loading_screen.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// The spinner, the caption and the bar, with the spinner's centre `height` above the middle of the screen.
void AddIndicator(SceneObject& root, Canvas& canvas, float height) {
  auto& tile = ui::Panel(canvas, {.surface = ui::Surface::Tile, .size = Vec2(240), .at = {ui::kCenter, {0, height}}});
  auto& spinner = ui::Picture(tile, "Icons/spinner", {.size = Vec2(170), .at = {ui::kCenter, {0, 8}}});
  auto& spin = spinner.Object().Add<ClipPlayer>();
  spin.playOnEnable = Resources::Load<Clip>("Clips/spinner");
  spin.realTime = true;

  ui::Label(canvas, {.text = "Loading…", .fontSize = 72, .at = {ui::kCenter, {0, height - 200}}});

  // Most waits have no measure, and an empty bar would look stuck.
  Slider& bar = ui::ProgressBar(canvas, {.at = {ui::kCenter, {0, height - 310}}});
  bar.Object().SetActive(false);
  bar.onValueChanged.Subscribe(&bar, [&bar](float progress) { bar.Object().SetActive(progress > 0); });
  root.Add<LoadingScreen>().loadingBar = bar;
}

void BuildLoadingScreen(SceneObject& root) {
  Canvas& canvas = ui::ScreenCanvas(root, kLoadingSortOrder);
  const ui::ToneColors violet = ui::ColorsOf(Tone::Violet);
  ui::Backdrop(canvas, violet.bottom, ui::kInk);
  const ui::Spot logoSpot{ui::kCenter, {0, 300}};
  ui::Glow(canvas, {.tint = violet.top, .size = Vec2(1200), .at = logoSpot});
  ui::Picture(canvas, "Icons/logo", {.size = {760, 552}, .at = logoSpot});
  AddIndicator(root, canvas, -300);
}

/// A veil and not a page of its own, because it often lasts only a moment.
void BuildAdLoadingScreen(SceneObject& root) {
  root.Add<KeyShield>();  // The back key would close the popup that waits for the reward, and restart the clock.
  Canvas& canvas = ui::ScreenCanvas(root, kLoadingSortOrder);
  const Color veil = ui::kInk.WithAlpha(0.92F);
  constexpr float kHeight = 80;
  ui::Backdrop(canvas, veil, veil);
  ui::Glow(canvas, {.tint = ui::ColorsOf(Tone::Violet).bottom, .size = Vec2(900), .at = {ui::kCenter, {0, kHeight}}});
  AddIndicator(root, canvas, kHeight);
}

}  // namespace

void RegisterLoadingOverlays() {
  Template::Register(LoadingAnywhere::kDefaultPath, BuildLoadingScreen);
  Template::Register(LoadingAnywhere::kAdPath, BuildAdLoadingScreen);
}

}  // namespace shelfwise
