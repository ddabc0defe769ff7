/*
 * Builds the objects of the win screen and hands the controller the references it works with.
 * `BuildResultWin` fills the card from top to bottom, and the helpers above it add the parts. The
 * stage and reward texts are left empty here, to be filled while the screen runs. The dial is laid
 * out from `SpinLucky`'s own range of angles, so that the tile under the needle agrees with the
 * multiplier read from the angle.
 */
#include <fmt/core.h>

#include "content/asset_load_wrapper.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/interface/canvas_particles.h"
#include "engine/scene.h"
#include "screens/popup_dressing.h"
#include "screens/results/result_win_controller.h"
#include "screens/results/spin_lucky.h"
#include "toolkit/debug/debug_switch_active.h"
#include "tutorials/steps/scriptable_tutorial_data.h"
#include "widgets/kit/kit.h"
#include "widgets/numbers/number_display.h"
#include "widgets/reveal/pop_in.h"

namespace shelfwise {
namespace {

constexpr char kDailyQuestTutorial[] = "Tutorials/UnlockDailyQuest";

struct Sector {
  int multiplier;
  Tone tone;
};
/// They share the needle's swing equally, from right to left.
constexpr Sector kSectors[] = {{2, Tone::Blue}, {3, Tone::Green}, {5, Tone::Orange}, {3, Tone::Green}, {2, Tone::Blue}};
/// The dial's hub lies far below the card, so that the small swing spans its width.
constexpr float kDialRadius = 1370;
// From the top of the dial's box to the middle of a tile. Half of a tile's height of 126 is 63, so
// the tiles just fit under the edge.
constexpr float kSectorsBelowTop = 64;
constexpr float kNeedleBelowSectors = 92;

/// Turning it carries what is put `kDialRadius` above it along the dial.
RectTransform& AddSpoke(RectTransform& dial, std::string name) {
  // The spoke has no size and sits on the hub, 64 + 1370 = 1434 below the dial's top, so a child
  // at `kDialRadius` ends up 64 below that top when the spoke is upright.
  return ui::Box(dial,
                 {.name = std::move(name), .size = Vec2(0), .at = {ui::kTop, {0, -kSectorsBelowTop - kDialRadius}}});
}

// With the default swing from -15 to 15 degrees the five sectors take 6 each and start at -15, -9,
// -3, 3 and 9. At a radius of 1370, 6 degrees make about 143 units, which leaves a narrow gap
// between tiles 136 wide. More sectors or a smaller swing would make the tiles overlap.
SpinLucky& AddDial(ui::Card& card) {
  auto& dial = ui::Box(card, {.name = "Dial", .size = {ui::kFill, 226}});
  auto& spin = dial.Object().Add<SpinLucky>();
  const float sectorAngle = (spin.maxAngle - spin.minAngle) / std::size(kSectors);
  float angle = spin.minAngle;
  for (const auto& [multiplier, tone] : kSectors) {
    // Stores just the lower bound, as `ValueAt` takes the last entry below the angle; the entries
    // therefore have to go in by ascending angle. At -4 degrees that is the entry from -9, which
    // gives 3.
    spin.resultAngles.push_back({angle, static_cast<float>(multiplier)});
    auto& spoke = AddSpoke(dial, "Sector");
    // Half a sector further, to centre the tile on its range: the first covers -15 to -9 and
    // stands at -12.
    spoke.Object().SetLocalEuler({0, 0, angle + sectorAngle / 2});
    auto& tile = ui::Panel(
        spoke, {.surface = ui::Surface::Tile, .tone = tone, .size = {136, 126}, .at = {ui::kCenter, {0, kDialRadius}}});
    ui::Label(tile,
              {.text = fmt::format("x{}", multiplier), .fontSize = 60, .tone = tone, .at = {ui::kCenter, {0, 8}}});
    angle += sectorAngle;
  }

  auto& needle = AddSpoke(dial, "Needle");
  ui::Picture(needle, "Icons/needle", {.size = Vec2(104), .at = {ui::kCenter, {0, kDialRadius - kNeedleBelowSectors}}});
  // The needle's spoke is what swings; the sectors' spokes keep the angle set above.
  spin.center = needle.Object();
  return spin;
}

void AddReward(ui::Card& card, ResultWinController& screen) {
  auto& well = ui::Row(card, {.name = "Reward", .padding = Insets::Sides(20, 20), .size = {ui::kFill, 0}});
  ui::Background(well, ui::Surface::Well);
  screen.moneyStartPos = ui::Picture(well, "Icons/coin", {.size = Vec2(140)}).Transform();
  screen.textMoneyOrigin = ui::Label(well, "", ui::TextStyle::Reward);
}

/// Next takes the place of the other two, so that the card keeps its size.
void AddButtons(ui::Card& card, ResultWinController& screen) {
  // Of the 280, the bonus takes 168 at the top and the skip 96 at the bottom, which leaves 16
  // between them.
  auto& area = ui::Box(card, {.name = "Buttons", .size = {ui::kFill, 280}});

  auto& more = ui::Box(area, {.name = "Bonus", .size = {ui::kFill, 168}, .at = {ui::kTop}});
  screen.moreReward = AddPopIn(more, PopIn::AlreadyShown);
  auto& claim = Shine(ui::Button(more, {.name = "MoreReward", .label = "Claim", .icon = "Icons/video"}, screen,
                                 &ResultWinController::MoreReward));
  screen.multiplyAmountText = claim.label->Object().Add<NumberDisplay>();
  screen.multiplyAmountText->prefix = "Claim x";
  claim.label->SetFormat({.fontSize = claim.label->GetFormat().fontSize, .align = TextAlign::Left});
  claim.label->Transform().SetSize({310, 90});  // Fixed, or the button's content would twitch with each digit.

  auto& skip = ui::Box(area, {.name = "Skip", .size = {ui::kFill, 96}, .at = {ui::kBottom}});
  screen.skipReward = AddPopIn(skip, PopIn::AlreadyShown);
  ui::Button(skip, {.name = "OnSkipRewardButton", .label = "No, thanks", .shape = ui::ButtonShape::Link}, screen,
             &ResultWinController::OnSkipRewardButton);

  auto& next = ui::Box(area, {.name = "Next"});
  // Pops in on activation, unlike the other two, which are there from the start; that is why it
  // has to be inactive at first.
  screen.next = AddPopIn(next, PopIn::WhenActivated);
  Shine(ui::Button(next, {.name = "OnNextButton", .label = "Next level", .icon = "Icons/play"}, screen,
                   &ResultWinController::OnNextButton));
  next.Object().SetActive(false);
}

void AddConfetti(Canvas& canvas) {
  SceneObject& object = ui::Box(canvas, {.name = "Confetti", .size = Vec2(0)}).Object();
  auto& emitter = object.Add<ParticleEmitter>("Effects/win_confetti");
  emitter.playOnEnable = true;
  emitter.realTime = true;
  // The confetti may fly over the buttons, which still have to get their taps.
  object.Add<CanvasParticles>().blocksTouches = false;
}

void AddDebugButtons(ui::Card& card, ResultWinController& screen) {
  auto& row = ui::Row(*card.safeArea, {.name = "Debug", .at = {ui::kTop, {60, -40}}});
  row.Object().Add<DebugSwitchActive>();
  constexpr Vec2 kSize{220, 110};
  ui::Button(row, {.name = "DebugGiveMoney", .label = "+100", .tone = Tone::Grey, .size = kSize}, screen,
             &ResultWinController::DebugGiveMoney);
  ui::Button(row, {.name = "DebugLoadWinScene", .label = "Reload", .tone = Tone::Grey, .size = kSize}, screen,
             &ResultWinController::DebugLoadWinScene);
}

}  // namespace

void BuildResultWin(Scene& scene) {
  auto& screen = scene.Root().Add<ResultWinController>();
  screen._unlockDailyQuestTutData = AssetLoadWrapper::LoadResources<ScriptableTutorialData>(kDailyQuestTutorial);
  auto& card = ui::PopupCard(screen, {.title = "Well done!", .spacing = 26, .rays = true});
  AddPurse(card);
  ui::Button(*card.safeArea,
             {.name = "OnHomeButton", .icon = "Icons/home", .tone = Tone::Blue, .at = {ui::kTopRight, {-36, -30}}},
             screen, &ResultWinController::OnHomeButton);

  ui::Showcase(card, "Icons/trophy", {.size = Vec2(240)});
  screen.stageText = ui::Label(card, "", ui::TextStyle::Heading);
  AddReward(card, screen);
  screen.spin = AddDial(card);
  AddButtons(card, screen);
  AddConfetti(*card.canvas);
  AddDebugButtons(card, screen);
}

}  // namespace shelfwise
