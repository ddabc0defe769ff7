/*
 * Builds what the powerups show and stores it in their fields, so that their own code can switch
 * it on or play it later. Powerups that work over the board get a prop of sprites, a burst of
 * particles or both, on their own object. The two boosters get a BoosterFlourish on a screen
 * canvas instead. Props and flourishes start inactive, so their motion begins when the powerup
 * activates them.
 */
#include "board/powerups/look/powerup_effects.h"

#include <fmt/format.h>

#include <cmath>

#include "board/look/model_parts.h"
#include "board/powerups/additional_shelf.h"
#include "board/powerups/look/booster_flourish.h"
#include "board/powerups/look/untimed_wording.h"
#include "board/powerups/match_wand.h"
#include "board/powerups/multiply_income.h"
#include "board/powerups/powerup_magnet.h"
#include "board/powerups/shuffle/rearrange_stage.h"
#include "board/powerups/time_booster.h"
#include "content/powerup_data.h"
#include "engine/clock.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/interface/canvas_particles.h"
#include "engine/interface/opacity_group.h"
#include "widgets/effects/auto_destroy_particle.h"
#include "widgets/kit/kit.h"
#include "widgets/reveal/pop_in.h"

namespace shelfwise {
namespace {

/// Rocks its object about the angle that it was given.
class Sway : public Component {
 public:
  Sway(float middle, float degrees, float perSecond) : middle(middle), degrees(degrees), perSecond(perSecond) {}

 protected:
  // Each showing starts from the middle angle, since the sine of 0 is 0.
  void OnEnable() override { elapsed = 0; }
  void Update() override {
    elapsed += Clock::Delta();
    // For the wand, with 14 degrees at 3 swings a second, the sine reaches 1 after 1/12 second, so
    // the icon tilts from 0 to 14 degrees and is back at 0 after 1/6.
    Object().SetLocalEuler({0, 0, middle + degrees * std::sin(2 * kPi * perSecond * elapsed)});
  }

 private:
  float middle;
  float degrees;
  float perSecond;
  float elapsed = 0;
};

/// A powerup's icon as it hovers before the board. The goods gather at the origin.
struct PropLook {
  Color light;
  float size;
  Vec2 offset;
  float angle = 0;
  float swayDegrees;
  float swaysPerSecond;
};

constexpr PropLook kWandLook{Color::Hex(0xffd84f), 1.7F, {-0.3F, -0.6F}, 0, 14, 3};
// The values follow the order of PropLook's fields: the magnet leans at 35 degrees and trembles by
// 4 degrees, nine times a second.
constexpr PropLook kMagnetLook{Color::Hex(0x7fd8ff), 1.8F, {0, -0.75F}, 35, 4, 9};
constexpr PropLook kShuffleLook{Color::Hex(0xd9b8ff), 1.9F, {0, 0.4F}, 0, 10, 2.5F};

/// The lights stand behind the gathered goods, and lift them off the busy shelves.
constexpr Vec3 kLightsAt{0, 0.15F, 1.8F};
constexpr Vec3 kBurstAt{0, 0.5F, 0};
constexpr Color kShade = Color::Hex(0x1d1445);

// Every sprite gets a pivot of its own, so that a Sway added to one does not turn the others.
SceneObject& AddSprite(SceneObject& parent, Picture picture, float size, Vec3 at, Color color, int order) {
  auto& sprite = AddPivot(parent, "Sprite", at).Add<SpriteRenderer>(std::move(picture), Vec2(size));
  sprite.color = color;
  sprite.sortingOrder = order;
  sprite.foreground = true;
  return sprite.Object();
}

ParticleEmitter& AddBurst(PowerupBase& powerup, std::string_view recipePath, Vec3 at = kBurstAt) {
  ParticleEmitter& emitter = AddParticles(powerup.Object(), recipePath, at);
  emitter.foreground = true;
  return emitter;
}

/// Starts inactive.
SimpleAnimObject& AddProp(PowerupBase& powerup, const PropLook& look, PopIn popIn) {
  SceneObject& prop = powerup.Object().AddChild("Prop");
  // Switched off before its sprites are added, so that the sways and the pop-in wait until the
  // powerup shows the prop.
  prop.SetActive(false);
  AddSprite(prop, Picture::Load("Effects/Powerups/shade"), 3.4F, kLightsAt, kShade.WithAlpha(0.8F), 0);
  // The rays turn 90 degrees to either side, and one full swing takes 1 / 0.15, or about 6.7
  // seconds.
  AddSprite(prop, Picture::Load("Kit/rays"), 3.4F, kLightsAt, look.light, 1).Add<Sway>(0, 90, 0.15F);
  AddSprite(prop, powerup.data->icon, look.size, {look.offset, 0}, kWhite, board_order::kPraise)
      .Add<Sway>(look.angle, look.swayDegrees, look.swaysPerSecond);
  return AddPopIn(prop, popIn);
}

/// Starts inactive.
BoosterFlourish& AddFlourish(PowerupBase& powerup, std::string words, SceneObject* counter) {
  RectTransform& icon = ui::Box(ui::ScreenCanvas(powerup, powerup_order::kBoosterPopup), {"Flourish", Vec2(380)});
  icon.Object().SetActive(false);
  // The fanfare is a child of the icon's box, so it grows and moves with it, yet its own opacity
  // group can fade it while the icon stays visible.
  RectTransform& fanfare = ui::Box(icon, {.name = "Fanfare"});
  ui::Picture(fanfare, "Effects/Powerups/shade", {.tint = kShade, .size = Vec2(1200)}).sharpness = 0.1F;
  ui::Rays(fanfare, {.tint = ui::kGold, .size = Vec2(900)});
  ui::Label(
      fanfare,
      {.name = "Words", .text = std::move(words), .style = ui::TextStyle::Reward, .at = {ui::kBottom, {0, -150}}});
  ui::Picture(icon, "", {.name = "Icon", .size = icon.Size()}).SetPicture(powerup.data->icon);

  auto& flourish = icon.Object().Add<BoosterFlourish>();
  flourish.fanfare = fanfare.Object().Add<OpacityGroup>();
  // May be null, in which case the flourish ends by shrinking in place.
  flourish.counter = counter;
  return flourish;
}

void BuildButtonSparkle(SceneObject& object) {
  ui::Float(object, {});
  auto& emitter = object.Add<ParticleEmitter>("Effects/Powerups/button_sparkle");
  // The flourish keeps no reference to the sparkle it creates, so the emitter has to start by
  // itself.
  emitter.playOnEnable = true;
  object.Add<CanvasParticles>();
  object.Add<AutoDestroyParticle>();
}

}  // namespace

void Dress(MatchWand& wand) {
  wand.powerupRenderer = AddProp(wand, kWandLook, PopIn::WhenActivated).Object();
  // The dust hangs on the prop and plays on enable, so it comes and goes with the wand's icon. The
  // vanish burst hangs on the wand itself, because FinishUse hides the prop just before it plays
  // that burst.
  ParticleEmitter& dust = AddParticles(*wand.powerupRenderer, "Effects/Powerups/wand_dust", kBurstAt);
  dust.foreground = true;
  dust.playOnEnable = true;
  wand.disappearEffect = AddBurst(wand, "Effects/Powerups/vanish");
}

void Dress(PowerupMagnet& magnet) {
  magnet.magnetRenderer = AddProp(magnet, kMagnetLook, PopIn::WhenActivated).Object();
  // Both effects hang on the magnet's object and not on the prop, since the vanish burst plays
  // after the prop has been hidden.
  magnet.electricEffect = AddBurst(magnet, "Effects/Powerups/magnet_field");
  magnet.disappearEffect = AddBurst(magnet, "Effects/Powerups/vanish");
}

void Dress(RearrangeStage& shuffle) {
  // The shuffle holds the animation and not just its object, and starts it itself: WhenAsked does
  // not tie the pop-in to activation.
  shuffle._icon = AddProp(shuffle, kShuffleLook, PopIn::WhenAsked);
  shuffle.fxPosition = kBurstAt;
  shuffle._appearEffect = AddBurst(shuffle, "Effects/Powerups/vanish");
}

void Dress(AdditionalShelf& extraShelf) {
  extraShelf.appearEffect = AddBurst(extraShelf, "Effects/Powerups/new_shelf", {0, 0.1F, 0});
}

void Dress(TimeBooster& booster, SceneObject* clockCounter) {
  // The wording is fixed here: a timeAdd of 60 reads "+60 seconds", and a later change of the
  // field would not reach the label.
  booster.effectVisual = AddFlourish(booster, fmt::format("+{} seconds", booster.timeAdd), clockCounter).Object();
  // The name must match the label that AddFlourish makes, as the result of Find is used unchecked.
  booster.effectVisual->Find("Words")->Add<UntimedWording>("No clock here");
}

void Dress(MultiplyIncome& multiplier, SceneObject* coinCounter) {
  BoosterFlourish& flourish = AddFlourish(multiplier, "Double coins!", coinCounter);
  flourish.landingPoint = {-84, -4};
  // The 380-wide icon lands at 0.34 of its size, about 129 across, in place of the default
  // quarter.
  flourish.landingScale = 0.34F;
  flourish.staysOnCounter = true;
  multiplier.starVisual = flourish.Object();
}

Template ButtonSparkleTemplate() { return {"ButtonSparkle", BuildButtonSparkle}; }

}  // namespace shelfwise
