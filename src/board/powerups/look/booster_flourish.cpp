/*
 * Plays the icon's show each time the object is enabled: it grows, holds, then flies to the
 * counter and leaves a sparkle there. With no visible counter it shrinks away where it stands.
 */
#include "board/powerups/look/booster_flourish.h"

#include "board/powerups/look/powerup_effects.h"
#include "engine/interface/opacity_group.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

namespace shelfwise {
namespace {

constexpr float kGrowSeconds = 0.25F;
constexpr float kShownSeconds = 0.6F;
constexpr float kFadeSeconds = 0.12F;
constexpr float kFlightSeconds = 0.3F;

}  // namespace

void BoosterFlourish::OnEnable() { StartRoutine(Play()); }

Task<> BoosterFlourish::Play() {
  SceneObject& icon = Object();
  icon.SetLocalPosition(Vec3(0));
  icon.SetLocalScale(Vec3(0));
  fanfare->SetAlpha(1);
  tween::Scale(icon, 1.0F, kGrowSeconds).SetEase(Ease::OutBack);
  // The wait starts together with the growth, so the full-size icon holds for 0.6 - 0.25 = 0.35
  // seconds.
  co_await GameSeconds(kShownSeconds);

  tween::Fade(*fanfare, 0, kFadeSeconds);
  if (!counter || !counter->ActiveInHierarchy()) {
    tween::Scale(icon, 0.0F, kFlightSeconds).SetEase(Ease::InBack);
    co_return;
  }
  tween::Scale(icon, landingScale, kFlightSeconds).SetEase(Ease::InQuad);
  const Tween flight = tween::Move(icon, counter->ToWorld({landingPoint, 0}), kFlightSeconds).SetEase(Ease::InQuad);
  co_await flight;
  ButtonSparkleTemplate().Instantiate(counter.Get());
  if (staysOnCounter) icon.SetParent(counter.Get());
}

}  // namespace shelfwise
