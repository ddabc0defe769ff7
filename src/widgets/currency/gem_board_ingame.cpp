/*
 * Keeps its own count of coins, which begins at the owned amount and moves up by one for each
 * arrival. It does not listen to the inventory, so `SetValue` is the way to correct it.
 */
#include "widgets/currency/gem_board_ingame.h"

#include "engine/clock.h"
#include "engine/run_local.h"
#include "playerdata/inventory/user_inventory.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/numbers/number_display.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<GemBoardIngame>> latest;

}  // namespace

GemBoardIngame* GemBoardIngame::instance() { return latest->Get(); }

void GemBoardIngame::SetValue(int value) {
  displayValue = value;
  gemAcquiredText->SetText(value);
}

void GemBoardIngame::OnGemFlyArrived() {
  // Stops at the owned amount; the sound plays regardless.
  if (displayValue < UserInventory::GetCurrencyOwned(CurrencyType::Money)) SetValue(displayValue + 1);
  AudioManager::Instance().PlaySfx("earn diamond");
}

void GemBoardIngame::Awake() {
  *latest = this;
  SetValue(UserInventory::GetCurrencyOwned(CurrencyType::Money));
}

void GemBoardIngame::Update() {
  // The timer halts at `showDuration`, and `OnGemAcquire` sends it back to 0.
  if (shownOnlyWhenGetDiamond) timerShow = std::min(timerShow + Clock::Delta(), showDuration);
}

}  // namespace shelfwise
