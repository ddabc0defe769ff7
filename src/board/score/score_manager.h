/// Turns cleared goods into points and coins, and cleared sets into combo steps.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class ComboCounter;
class CurrencyDisplay;
class NumberIncrementalDisplay;
struct GameEvent;
struct GameScoreEvent;

class ScoreManager : public Component {
 public:
  Ref<shelfwise::ComboCounter> comboCounter;
  /// These two are optional. Coins fly into the second from where they were earned.
  Ref<NumberIncrementalDisplay> textScore;
  Ref<CurrencyDisplay> moneyAcquiredBoard;

  void Initialize();
  void AddScore(int score, std::optional<Vec3> position = std::nullopt);
  /// Credits the amount times the multiplier.
  void AddMoney(int amount, std::optional<Vec3> position = std::nullopt);

  float IncomeMultiplier() const { return _incomeMultiplier; }
  void SetIncomeMultiplier(float multiplier) { _incomeMultiplier = multiplier; }
  int MoneyAcquired() const;
  int ComboCount() const;
  shelfwise::ComboCounter& ComboCounter() const { return *comboCounter; }

 private:
  void OnGameEvent(const GameEvent& event);
  void OnScoreEvent(const GameScoreEvent& event);
  void OnSetMatched(std::optional<Vec3> position);

  float _incomeMultiplier = 1;
  bool gameBegan = false;
};

}  // namespace shelfwise
