/*
 * Shows the amount of one currency and animates gains into it. On the plain path the inventory's
 * callback, heard only while the counter is enabled, sets the number. On the flying path the
 * inventory already holds the gain: `OnGemAcquire` starts `SendGems`, which spawns the coins one
 * after another, and each landing comes back through `OnGemFlyArrived`. `displayValue` is what the
 * player sees, and it may trail the owned amount until the coins have landed.
 */
#include "widgets/currency/currency_display.h"

#include <utility>
#include "engine/clock.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/object_pool.h"
#include "engine/scene.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/currency/currency_icon_punch_scale.h"
#include "widgets/currency/fly_item_canvas.h"
#include "widgets/currency/gem_fly_to_board.h"
#include "widgets/numbers/number_display.h"

namespace shelfwise {
namespace {

constexpr int kMoneyPerGem = 3;
constexpr int kMostMoneyGems = 12;
// In real seconds: a full flight of 12 coins departs within 11 * 0.02 = 0.22 seconds.
constexpr double kGemInterval = 0.02;

struct Flight {
  int gems;
  int valuePerGem;
};

// Needs a positive amount: 0 by 3 would give 1, not 0.
int DivideRoundingUp(int amount, int by) { return (amount - 1) / by + 1; }

/// The coins may carry more than the amount; the counter stops at what is owned.
Flight PlanFlight(CurrencyType type, int amount) {
  // A gain of 7 coins flies as 3 gems of 3. A gain of 100 would need 34 gems, so 12 fly with 9
  // each, 108 in all. Other currencies fly one gem for each unit, without a cap.
  if (amount <= 0) return {0, 0};
  if (type != CurrencyType::Money) return {amount, 1};
  const int gems = DivideRoundingUp(amount, kMoneyPerGem);
  if (gems <= kMostMoneyGems) return {gems, kMoneyPerGem};
  return {kMostMoneyGems, DivideRoundingUp(amount, kMostMoneyGems)};
}

}  // namespace

CurrencyDisplay* CurrencyDisplay::FindCurrencyDisplay(CurrencyType type) {
  for (const Scene* scene : Scenes::All()) {
    // The persistent scene holds the overlay's own counter, which must not pass for one that a
    // screen provides.
    if (scene == &Scenes::Persistent()) continue;
    for (CurrencyDisplay* counter : scene->Root().GetAllInChildren<CurrencyDisplay>()) {
      if (counter->currencyType == type && counter->Object().ActiveInHierarchy()) return counter;
    }
  }
  return nullptr;
}

void CurrencyDisplay::RefreshAllCurrencyDisplay() {
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::Money);
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::StarFame);
}

void CurrencyDisplay::Initialize() {
  if (std::exchange(initialized, true)) return;
  // A canvas set by the builder takes precedence.
  if (!m_Canvas) m_Canvas = FlyItemCanvas::Instance().GetCanvas();
}

void CurrencyDisplay::Refresh() { SetGemText(currencyType, UserInventory::GetCurrencyOwned(currencyType)); }

void CurrencyDisplay::SetGemText(int amount) {
  displayValue = std::max(amount, 0);
  gemText->SetText(displayValue);
}

void CurrencyDisplay::SetGemText(CurrencyType type, int amount) {
  if (type != currencyType) return;
  const bool unlimited = type == CurrencyType::LifeTicket && UserLifeTicket::IsUnLimitedTime();
  // While lives are unlimited, the number and `displayValue` keep their last state.
  ShowInfinite(unlimited);
  if (!unlimited) SetGemText(amount);
}

void CurrencyDisplay::OnGemAcquire(int gemValue, Vec3 position, bool useWorldSpace) {
  // The gain is already owned, so a refresh on enabling would show it before the coins land. The
  // flag is not set again here.
  refreshOnEnable = false;
  Initialize();
  // Counting from 0 lets the first coin of a flight pass the check for the sound.
  _arrivedGemNumber = 0;
  // Not a waiting routine: screens wait for the last coin, so it must fly even if this counter is hidden meanwhile.
  SendGems(gemValue, position, useWorldSpace);
}

void CurrencyDisplay::OnGemFlyArrived(const GemFlyToBoard& gem) {
  CountIn(gem);
  // Two limits apply: every so many coins, and not before the cooldown has run out. The `max`
  // keeps a setting of 0 from dividing by zero.
  if (_arrivedGemNumber % std::max(gemNumberTriggerSound, 1) == 0 && _soundCooldownTimer <= 0) {
    AudioManager::Instance().PlaySfx("single_coin", gemSoundScale);
    _soundCooldownTimer = gemSoundMinInterval;
  }
  ++_arrivedGemNumber;
  _currencyIconPunchScale->AnimScale();
  if (_effectOnArrive) {
    // Stopped first, so that a burst still running starts afresh.
    _effectOnArrive->Stop();
    _effectOnArrive->Play();
  }
}

void CurrencyDisplay::Awake() {
  Initialize();
  if (refreshOnAwake) Refresh();
}

void CurrencyDisplay::OnEnable() {
  if (refreshOnEnable) Refresh();
  UserInventory::callbackOnCurrencyAcquire().Subscribe(
      this, [this](CurrencyType type, int amount) { SetGemText(type, amount); });
}

void CurrencyDisplay::Update() {
  if (_soundCooldownTimer > 0) _soundCooldownTimer -= Clock::Delta();
}

// The subscription is keyed by `this` and made anew in `OnEnable`; a disabled counter misses
// announcements in between.
void CurrencyDisplay::OnDisable() { UserInventory::callbackOnCurrencyAcquire().Unsubscribe(this); }

Task<> CurrencyDisplay::SendGems(int amount, Vec3 position, bool useWorldSpace) {
  const Flight flight = PlanFlight(currencyType, amount);
  for (int i = 0; i < flight.gems; ++i) {
    SceneObject& canvasObject = m_Canvas->Object();
    const Ref<GemFlyToBoard> gem =
        ObjectPool::Spawn(gemTemplate, canvasObject.Position(), &canvasObject).Get<GemFlyToBoard>();
    // Set before the flight starts, because a coin without a counter removes itself in `Update`.
    gem->SetTarget(*this, i == flight.gems - 1);
    // Read anew for each coin, so later ones follow an icon that has moved.
    const Vec3 destination = gemFlyDestination->Position();
    if (useWorldSpace) {
      gem->FlyFromWorldToUI(flight.valuePerGem, position, destination, *m_Canvas);
    } else {
      gem->FlyFromUIToUI(flight.valuePerGem, position, destination, *m_Canvas);
    }
    co_await RealSeconds(kGemInterval);
  }
}

void CurrencyDisplay::CountIn(const GemFlyToBoard& gem) {
  // The announcement sets every listening counter to the owned amount, which settles any rounding.
  // A coin delayed beyond this one then finds nothing left to add.
  if (gem.IsLastGem() && gem.UpdateDisplayOnLastGem) return UserInventory::UpdateAllCurrencyDisplay(currencyType);
  const int owned = UserInventory::GetCurrencyOwned(currencyType);
  // With 100 shown and 110 owned, a coin worth 9 leads to 109 and the next adds only 1.
  if (displayValue < owned) SetGemText(displayValue + std::min(gem.GemValue(), owned - displayValue));
}

void CurrencyDisplay::ShowInfinite(bool infinite) {
  // Counters without the symbol show the number throughout.
  if (!infiniteSymbol) return;
  infiniteSymbol->SetActive(infinite);
  gemText->Object().SetActive(!infinite);
}

}  // namespace shelfwise
