/*
 * Carries an icon from a point in the world to a target on the screen, then destroys it and plays
 * an effect on the target. `Setup` stores what the flight needs and starts it, and the flight runs
 * on by itself.
 */
#include "board/powerups/interface/powerup_item_claim_fly.h"

#include "board/powerups/interface/icon_jump.h"
#include "board/powerups/look/powerup_effects.h"
#include "engine/graphics/camera.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/controller.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/currency/currency_display.h"
#include "widgets/kit/kit.h"

namespace shelfwise {

void PowerupItemClaimFly::Setup(Picture icon, Vec3 beginPos, SceneObject& target, float delayFly) {
  _icon->SetPicture(std::move(icon));
  _flyTarget = target;
  _delayFly = delayFly;
  // The parent comes first, so that changing it cannot disturb the screen position set next.
  Object().SetParent(&Manager::MainController()->GetCanvas()->Object(), false);
  Object().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(beginPos)), 0});
  // The destination is read now: if the target moves during the delay or the jump, the icon still
  // goes to the old place.
  Fly(target.Position());
}

Task<> PowerupItemClaimFly::Fly(Vec3 destination) {
  co_await GameSeconds(_delayFly);
  // The delay counts game time, but the jump runs in real time.
  const Tween jump = JumpIcon(Object(), destination, _jumpPower, _flyTime).SetRealTime();
  co_await jump;
  Object().Destroy();
  // The target may have gone during the flight, and then there is no effect.
  if (_flyTarget) _unlockEffect.Instantiate(_flyTarget.Get());
  AudioManager::Instance().PlaySfx("single_coin", CurrencyDisplay::kCoinSoundScale);
}

void BuildPowerupItemClaimFly(SceneObject& object) {
  constexpr Vec2 kIconSize{170};
  ui::Place(object, kIconSize);
  auto& fly = object.Add<PowerupItemClaimFly>();
  Canvas& layer = ui::ScreenCanvas(object, powerup_order::kFlyingIcon);
  fly._icon = ui::Picture(layer, "", {.name = "Icon", .size = kIconSize});
  fly._unlockEffect = ButtonSparkleTemplate();
}

}  // namespace shelfwise
