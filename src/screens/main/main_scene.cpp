/*
 * Builds the splash screen in one pass: the controller goes on the scene root first, then come the
 * backdrop on the canvas and the logo, the name and the loading bar inside the safe area. The
 * helpers keep no state and only add nodes to the parent they are given. The loading bar looks for
 * the controller among its parents, so it has to hang below the root.
 */
#include "screens/main/main_scene.h"

#include "ads/facade/ad_services.h"
#include "engine/graphics/clip_player.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "screens/main/main_controller.h"
#include "screens/main/main_loading_bar.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

constexpr Color kSkyTop = Color::Hex(0x9d6cf5);
constexpr Color kSkyBottom = Color::Hex(0x45289c);
constexpr Color kSunlight = Color::Hex(0xffe9a8);
// Shared by the logo, its glow and its rays, so that one change moves all three; the sparkles have
// positions of their own.
constexpr ui::Spot kLogoSpot{ui::kCenter, {0, 290}};
/// The bar counts from below zero, so that it never stands empty as if it were stuck.
constexpr float kBarHeadStart = -0.14F;

struct Sparkle {
  Vec2 position;
  float size;
  float seconds;
};
constexpr Sparkle kSparkles[] = {
    {{-400, 690}, 70, 0.9F}, {{370, 740}, 48, 0.7F},   {{-120, 770}, 38, 1.1F},
    {{470, -360}, 56, 0.8F}, {{-455, -290}, 44, 1.0F}, {{250, -470}, 36, 0.6F},
};

void AddBackdrop(Canvas& canvas) {
  ui::Backdrop(canvas, kSkyTop, kSkyBottom);
  auto& shelves = ui::Picture(canvas, "Splash/shelves", {.tint = kWhite.WithAlpha(0.09F)});
  shelves.fit = Image::Fit::Tile;
  ui::Stretch(shelves);
}

void AddLogo(ui::Node parent) {
  ui::Glow(parent, {.tint = kSunlight.WithAlpha(0.75F), .size = Vec2(1500), .at = kLogoSpot});
  ui::Rays(parent, {.tint = kSunlight.WithAlpha(0.55F), .size = Vec2(1500), .at = kLogoSpot});
  auto& logo = ui::Picture(parent, "Icons/logo", {.name = "Logo", .size = {860, 625}, .at = kLogoSpot});
  logo.Object().Add<ClipPlayer>().playOnEnable = Resources::Load<Clip>("Clips/logo_float");

  for (const auto& [position, size, seconds] : kSparkles) {
    auto& sparkle =
        ui::Picture(parent, "Icons/sparkle", {.tint = kSunlight, .size = Vec2(size), .at = {ui::kCenter, position}});
    // Yoyo takes the scale to 0.35 and back without end; the different durations, from 0.6 to 1.1
    // seconds, keep the sparkles from pulsing in step.
    tween::Scale(sparkle.Object(), 0.35F, seconds).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
  }
}

void AddName(ui::Node parent) {
  auto& name = ui::Label(parent, {.name = "Name",
                                  .text = "<color=#ffffff>Shelf</color><color=#ffd84f>wise</color>",
                                  .fontSize = 196,
                                  .at = {ui::kCenter, {0, -150}}});
  name.outline = {.color = ui::kInk, .width = 0.085F, .drop = 0.075F};
  ui::Label(parent, {.text = "Sort it. Match it. Clear it!", .fontSize = 56, .at = {ui::kCenter, {0, -320}}});
}

void AddLoadingBar(ui::Node parent) {
  auto& bar = ui::ProgressBar(parent, {.name = "LoadingBar", .size = {760, 72}, .at = {ui::kBottom, {0, 250}}});
  // With a range from -0.14 to 1, a value of 0 already fills 0.14 / 1.14 of the bar, about 12%.
  bar.SetRange(kBarHeadStart, 1);
  bar.Object().Add<MainLoadingBar>();
  ui::Label(parent, {.text = "Stocking the shelves…", .fontSize = 44, .at = {ui::kBottom, {0, 170}}});
}

}  // namespace

void BuildMain(Scene& scene) {
  auto& screen = scene.Root().Add<MainController>();
  AddAdObjects(scene.Root());

  Canvas& canvas = ui::ScreenCanvas(screen);
  AddBackdrop(canvas);
  auto& safeArea = ui::SafeArea(canvas);
  AddLogo(safeArea);
  AddName(safeArea);
  AddLoadingBar(safeArea);
}

}  // namespace shelfwise
