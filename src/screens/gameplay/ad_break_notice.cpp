/*
 * Hangs the AdBreakMidGame component on a box with a canvas of its own, and puts a framed panel
 * with a picture, a countdown label and a hint inside that box. The component is handed the label,
 * its text format and the panel's animation object, which is all it gets from here to run the
 * notice.
 */
#include "screens/gameplay/ad_break_notice.h"

#include "screens/gameplay/ad_break_mid_game.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// Above the gameplay screen's own dialogs and tutorials, and below stacked popups.
constexpr int kSortOrder = 9;

}  // namespace

void AddAdBreak(ui::Node parent) {
  auto& adBreak = ui::Box(parent, {.name = "AdBreak"}).Object().Add<AdBreakMidGame>();
  adBreak.Object().Add<Canvas>().SetSortOrder(kSortOrder);
  auto& notice = ui::Panel(adBreak, {.name = "Notice", .surface = ui::Surface::Frame, .size = {900, 300}});
  ui::Picture(notice, "Icons/coffee_break", {.size = Vec2(190), .at = {ui::kLeft, {64, 8}}});
  adBreak._textFormat = "Ad break in {0}";
  adBreak._text = ui::Label(
      notice, {.style = ui::TextStyle::Heading, .fontSize = 72, .size = {560, 90}, .at = {ui::kCenter, {100, 42}}});
  ui::Label(notice, {.text = "Touch to keep playing",
                     .style = ui::TextStyle::Note,
                     .size = {560, 56},
                     .at = {ui::kCenter, {100, -38}}});

  auto& pop = notice.Object().Add<SimpleAnimScale>();
  pop.triggerAnim = TimeTriggerAnim::NotSet;
  pop.ignoreTimeScale = true;  // It hides as the advertisement stops game time.
  pop.showEase = Ease::OutBack;
  pop.hideAnimDuration = 0.15F;
  adBreak._animObject = notice.Object().Add<SimpleAnimObject>();
  // Only the panel starts inactive. The box above it stays active, so AdBreakMidGame, which sits
  // on the box, is not switched off along with its notice.
  notice.Object().SetActive(false);
}

}  // namespace shelfwise
