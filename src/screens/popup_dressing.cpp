#include "screens/popup_dressing.h"

#include "engine/interface/shine_sweep.h"
#include "toolkit/animation/simple_anim_fade.h"
#include "toolkit/screen_stack/controller.h"
#include "widgets/currency/counters.h"
#include "widgets/kit/pictures.h"

namespace shelfwise {
namespace {

constexpr Vec2 kCornerMargin{50, 54};
constexpr float kShadeAlpha = 0.9F;
constexpr float kShadeSeconds = 0.16F;
constexpr float kFirstShineDelay = 0.6F;

}  // namespace

void AddPurse(ui::Card& card) {
  ui::CoinCounter(*card.safeArea, {.at = {ui::kTopLeft, {kCornerMargin.x, -kCornerMargin.y}}});
}

void AddLives(ui::Card& card) { ui::LivesCounter(*card.safeArea, {.at = {ui::kTopRight, -kCornerMargin}}); }

void AddDeepShade(Controller& screen, ui::Card& card) {
  SceneObject& shade = ui::Dimmer(*card.canvas, kShadeAlpha).Object();
  shade.SetSiblingIndex(0);
  auto& fade = shade.Add<SimpleAnimFade>();
  fade.triggerAnim = TimeTriggerAnim::NotSet;
  fade.ignoreTimeScale = true;
  fade.timeDuration = kShadeSeconds;
  screen.customShield = shade.Add<SceneAnimation>();
  screen.customShield->animObject = shade.Add<SimpleAnimObject>();
}

ui::KitButton& Shine(ui::KitButton& button) {
  button.Object().Add<ShineSweep>().initialPlayDelay = kFirstShineDelay;
  return button;
}

}  // namespace shelfwise
