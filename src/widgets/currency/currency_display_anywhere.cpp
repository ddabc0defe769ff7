/*
 * Routes a gain to a counter that is already visible, or else to a coin counter kept in the
 * persistent scene. That one is built on first use and stays inactive between gains. For a gain it
 * is activated, given a starting number and faded in; then the coins fly, and a routine fades it
 * out and deactivates it. The inventory must hold the gain beforehand, since the counter climbs
 * towards the owned amount.
 */
#include "widgets/currency/currency_display_anywhere.h"

#include "engine/interface/graphic.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "playerdata/inventory/user_inventory.h"
#include "services/sole_instance.h"
#include "toolkit/animation/simple_anim_fade.h"
#include "toolkit/animation/simple_anim_object.h"
#include "widgets/currency/counters.h"
#include "widgets/currency/fly_item_canvas.h"

namespace shelfwise {
namespace {

constexpr double kShownSeconds = 4;
constexpr ui::Spot kCounterSpot{ui::kTopLeft, {50, -50}};

const RunLocal<Ref<CurrencyDisplayAnywhere>> instance;

void Build(SceneObject& object) {
  auto& overlay = object.Add<CurrencyDisplayAnywhere>();
  // One below the canvas of the coins, so that they pass over the counter.
  Canvas& canvas = ui::ScreenCanvas(object, FlyItemCanvas::kSortOrder - 1);
  overlay.m_CurrencyDisplay = ui::CoinCounter(ui::SafeArea(canvas), {.at = kCounterSpot});

  SceneObject& counter = overlay.m_CurrencyDisplay->Object();
  // Opaque, because it may stand over the counter of another currency.
  counter.Get<Graphic>()->SetAlpha(1);
  // A fade, so that the icon is in its place when the coins take aim.
  auto& fade = counter.Add<SimpleAnimFade>();
  fade.triggerAnim = TimeTriggerAnim::NotSet;
  // The fade also runs while game time stands still.
  fade.ignoreTimeScale = true;
  overlay.currencyDisplayAnim = counter.Add<SimpleAnimObject>();
  // Only the counter is switched off. The overlay's own object stays active, so it can run
  // `FadeAway`.
  counter.SetActive(false);
}

}  // namespace

CurrencyDisplayAnywhere& CurrencyDisplayAnywhere::Instance() {
  // Instantiating wakes the component, which claims `instance`, so the reference returned below is
  // valid.
  if (!*instance) Template("CurrencyDisplayAnywhere", Build).Instantiate(&Scenes::Persistent().Root());
  return **instance;
}

void CurrencyDisplayAnywhere::OnGemAcquire(int endValue, Vec3 position, bool useWorldSpace, CurrencyType type,
                                           std::optional<int> startValue) {
  if (CurrencyDisplay* counter = CurrencyDisplay::FindCurrencyDisplay(type)) {
    // Set ahead of the flight, because landing coins add to the number shown.
    if (startValue) counter->SetGemText(*startValue);
    return counter->OnGemAcquire(endValue, position, useWorldSpace);
  }
  // The overlay has a counter for coins alone; a gain in another currency is logged and not shown.
  if (type != CurrencyType::Money) {
    return Log::Exception("Unhandled currency type candy. Only support currency type money");
  }

  CurrencyDisplayAnywhere& overlay = Instance();
  CurrencyDisplay& counter = *overlay.m_CurrencyDisplay;
  // Activated before the number is set, because `OnEnable` may refresh and would overwrite it.
  counter.Object().SetActive(true);
  // While it was idle it has not heard of what was spent.
  counter.SetGemText(startValue.value_or(std::min(counter.DisplayValue(), UserInventory::GetCurrencyOwned(type))));
  overlay.currencyDisplayAnim->Show();
  counter.OnGemAcquire(endValue, position, useWorldSpace);
  // Runs on the overlay, as the routine ends by deactivating the counter's object.
  overlay.StartRoutine(overlay.FadeAway());
}

void CurrencyDisplayAnywhere::Awake() { ClaimSoleInstance(*instance, *this); }

Task<> CurrencyDisplayAnywhere::FadeAway() {
  // Measured in game time, so the counter stays up while the game is paused.
  co_await GameSeconds(kShownSeconds);
  currencyDisplayAnim->Hide();
  // Deactivating at once would cut the fade short.
  co_await GameSeconds(currencyDisplayAnim->TimeDuration());
  m_CurrencyDisplay->Object().SetActive(false);
}

}  // namespace shelfwise
