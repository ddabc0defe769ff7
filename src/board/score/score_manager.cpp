/*
 * Listens for score events and splits them in two. Cleared goods add points and a coin; a matched
 * set advances the combo, which pays coins and shows an effect from its second step on. Both ways
 * end in `AddMoney`, which rounds once and books the result. `Initialize` has to run before any
 * event can count.
 */
#include "board/score/score_manager.h"

#include <cmath>

#include "board/controller/game_sort_manager.h"
#include "board/events/game_score_event.h"
#include "board/score/combo_counter.h"
#include "board/setup/special_effect_pool_manager.h"
#include "playerdata/inventory/user_inventory.h"
#include "services/haptics/vibration_wrapper.h"
#include "widgets/currency/currency_display.h"
#include "widgets/numbers/number_incremental_display.h"

namespace shelfwise {

namespace {

constexpr int kCoinsPerItem = 1;

// Points and coins are kept in the session data, not here, so a manager with a session must exist
// before they are read or changed.
GameSessionData& Attempt() { return *Ref(GameSortManager::Instance())->SessionData(); }

}  // namespace

void ScoreManager::Initialize() {
  EventBus::AddListener<GameScoreEvent>(this, &ScoreManager::OnScoreEvent);
  EventBus::AddListener<GameEvent>(this, &ScoreManager::OnGameEvent);
  comboCounter->Initialize();
}

int ScoreManager::MoneyAcquired() const { return Attempt().MoneyAcquired; }
int ScoreManager::ComboCount() const { return comboCounter->ComboCount(); }

// Needs two events in order: `Start`, then one that counts as a move. Moves reported before
// `Start` are ignored, and once the combo is enabled there is nothing left to listen for.
void ScoreManager::OnGameEvent(const GameEvent& event) {
  if (event.EventType == GameEvent::Type::Start) gameBegan = true;
  if (gameBegan && GameEvent::MoveChangedGameState(event.EventType)) {
    comboCounter->SetEnabled(true);  // A booster's combo waits for the player's first move.
    EventBus::RemoveListener<GameEvent>(this);
  }
}

void ScoreManager::OnScoreEvent(const GameScoreEvent& event) {
  if (event.Type == GameScoreEvent::EventType::AddScore) AddScore(event.Score, event.ScoringPos);
  if (event.Type == GameScoreEvent::EventType::SetMatched) OnSetMatched(event.ScoringPos);
}

void ScoreManager::OnSetMatched(std::optional<Vec3> position) {
  comboCounter->AddCombo();
  // Read after the step was added, so the second set in a row pays 2 coins before the multiplier,
  // the third 3.
  const int count = ComboCount();
  if (count <= 1) return;

  AddMoney(count, position);
  auto* effects = SpecialEffectPoolManager::Instance();
  if (effects && position) effects->SpawnComboFx(count, *position);
  if (SpecialEffectPoolManager::IsBigCombo(count)) VibrationWrapper::PlayPreset(HapticPreset::HeavyImpact);
}

void ScoreManager::AddScore(int score, std::optional<Vec3> position) {
  Attempt().Score += score;
  if (textScore) textScore->SetValue(static_cast<float>(Attempt().Score));
  AddMoney(kCoinsPerItem, position);
  GameEvent::Trigger(GameEvent::Type::ScoreChanged);
}

void ScoreManager::AddMoney(int amount, std::optional<Vec3> position) {
  // With a multiplier of 1.5, one coin becomes 2, but a combo of 3 gives 4.5 and pays 4. The
  // session, the inventory and the display all get this same rounded number, so they agree.
  const int coins = static_cast<int>(std::nearbyint(_incomeMultiplier * static_cast<float>(amount)));  // Ties to even.
  Attempt().MoneyAcquired += coins;
  UserInventory::AddCurrency(CurrencyType::MoneyGained, coins, false);
  if (moneyAcquiredBoard) moneyAcquiredBoard->OnGemAcquire(coins, position.value_or(Vec3(0)), true);
}

}  // namespace shelfwise
