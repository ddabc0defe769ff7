#include "playerdata/lives/user_life_ticket.h"

#include <algorithm>
#include <cmath>

#include "content/asset_load_wrapper.h"
#include "content/shop/shop_item_data.h"
#include "playerdata/deadline.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/saturating_add.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

int WholeIntervals(Ticks elapsed, Ticks interval) {
  constexpr float kFarBeyondAnyNeed = 1e9F;  // Keeps a clock that is centuries off within an int.
  const auto quotient = static_cast<float>(std::chrono::duration<double>(elapsed) / interval);
  return static_cast<int>(std::clamp(std::floor(quotient), -kFarBeyondAnyNeed, kFarBeyondAnyNeed));
}

/// Saved. Reaching the maximum stops the clock. The count lives in the inventory and the clock in this record, so a
/// change of both is one batch: a kill between two commits would let the same lives grow twice, or leave a clock
/// running at the maximum.
void ChangeLives(int value) {
  const PreferenceBatch countAndClock;
  UserInventory::SetItemOwnedAmount(ItemsId::LifeTicket, SaturatingAdd(UserLifeTicket::GetTicket(), value));
  UserInventory::Instance().Save();
  if (UserLifeTicket::GetTicket() >= UserLifeTicket::maxAmount) UserLifeTicket::SetBeginRegenTime(std::nullopt);
}

}  // namespace

int UserLifeTicketData::GetAmount() const { return UserInventory::GetItemOwnedAmount(ItemsId::LifeTicket); }
void UserLifeTicketData::SetAmount(int amount) { UserInventory::SetItemOwnedAmount(ItemsId::LifeTicket, amount); }
std::string UserLifeTicketData::ToJson() const { return WriteRecord(*this); }

UserLifeTicket& UserLifeTicket::Instance() { return MakeInstance<UserLifeTicket>(); }

int UserLifeTicket::GetTicket() { return UserInventory::GetCurrencyOwned(CurrencyType::LifeTicket); }

bool UserLifeTicket::OutOfLife() { return !IsUnLimitedTime() && GetTicket() <= 0; }

bool UserLifeTicket::IsUnLimitedTime() {
  const auto end = GetUnlimitedTime();
  return end && *end > Clock::Now();
}

std::optional<LocalTime> UserLifeTicket::GetUnlimitedTime() { return Instance().Data().unlimitedTime; }
std::optional<LocalTime> UserLifeTicket::GetBeginRegenTime() {
  // A period cannot begin after now: one that does was begun while the clock ran ahead, and begins again now.
  if (PullBackDeadline(Instance().Data().beginRegenTime, Clock::Now())) Instance().Save();
  return Instance().Data().beginRegenTime;
}

void UserLifeTicket::SetBeginRegenTime(std::optional<LocalTime> time) {
  Instance().Data().beginRegenTime = time;
  Instance().Save();
}

void UserLifeTicket::UseTicket(int amount) {
  if (Instance().hasUnlimitedLife()) return;
  const PreferenceBatch clockAndCount;
  if (SaturatingAdd(GetTicket(), -amount) < maxAmount && !GetBeginRegenTime()) SetBeginRegenTime(Clock::Now());
  AddTicket(-amount);
}

void UserLifeTicket::AddTicket(int value, bool useCallback) {
  ChangeLives(value);
  if (useCallback) UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
}

bool UserLifeTicket::TryBuyTicket(int count, bool useCallback) {
  const ShopItemData* offer = AssetLoadWrapper::LoadShopItemData(ItemsId::LifeTicket);
  if (!offer || count < 0) return false;
  const std::int64_t cost = std::int64_t{count} * offer->CoinCost;
  if (cost > UserInventory::GetCurrencyOwned(CurrencyType::Money)) return false;

  {
    const PreferenceBatch coinsAndLives;
    UserInventory::AddCurrency(CurrencyType::Money, static_cast<int>(-cost), /*useCallback=*/false);
    ChangeLives(count);
  }
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::Money);
  if (useCallback) UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
  return true;
}

int UserLifeTicket::CheckRegenLifeTicket() {
  const auto begin = GetBeginRegenTime();
  if (!begin) throw NullReferenceError("Life ticket state is null");
  const Ticks interval = Instance().regenTimeInterval;
  const int intervals = WholeIntervals(Clock::Now() - *begin, interval);
  if (intervals <= 0) return intervals;

  // A reward can lift the lives above the maximum while the clock runs: those are not taken away.
  const auto missing = std::int64_t{maxAmount} - GetTicket();
  const auto grown = static_cast<int>(std::clamp<std::int64_t>(missing, 0, intervals));
  {
    const PreferenceBatch countAndClock;
    ChangeLives(grown);
    if (GetTicket() < maxAmount) SetBeginRegenTime(*begin + grown * interval);
  }
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
  return grown;
}

void UserLifeTicket::AddUnLimitedTime(double hours) {
  using Hours = std::chrono::duration<double, std::chrono::hours::period>;
  UserLifeTicketData& lives = Instance().Data();
  const LocalTime start = IsUnLimitedTime() ? *lives.unlimitedTime : Clock::Now();
  if (lives.GetAmount() < maxAmount) lives.SetAmount(maxAmount);
  lives.unlimitedTime = start + std::chrono::round<Ticks>(Hours(hours));
  Instance().Save();
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::LifeTicket);
}

}  // namespace shelfwise
