/*
 * Adds coins, lives and a shine to popups; the counters go on the safe area, not into the card.
 */
#include "screens/popup_dressing.h"

#include "engine/interface/shine_sweep.h"
#include "widgets/currency/counters.h"

namespace shelfwise {
namespace {

constexpr Vec2 kCornerMargin{50, 54};
constexpr float kFirstShineDelay = 0.6F;

}  // namespace

void AddPurse(ui::Card& card) {
  // From the top left, inwards is right and down, so only y is negated; the top right needs both.
  ui::CoinCounter(*card.safeArea, {.at = {ui::kTopLeft, {kCornerMargin.x, -kCornerMargin.y}}});
}

void AddLives(ui::Card& card) { ui::LivesCounter(*card.safeArea, {.at = {ui::kTopRight, -kCornerMargin}}); }

ui::KitButton& Shine(ui::KitButton& button) {
  button.Object().Add<ShineSweep>().initialPlayDelay = kFirstShineDelay;
  return button;
}

}  // namespace shelfwise
