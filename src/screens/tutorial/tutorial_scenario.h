/// Directs the tutorials of the first stages: what is locked, what is given and which step shows.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace shelfwise {

class MatchableItemBase;
class PowerupUnlocker;
class Shelf;
class StartupPowerup;
class TutorialStep;
struct GameEvent;
struct StageData;
struct TutorialData;

class TutorialScenario : public Component {
 public:
  static constexpr int UNLOCK_MATCH_WAND_STAGE = 2;
  static constexpr int UNLOCK_SHUFFLE_CLONE_STAGE = 4;
  static constexpr int UNLOCK_MAGNET_STAGE = 6;
  static constexpr int TUT_USE_KEY_STAGE = 7;
  static constexpr int UNLOCK_ADDSHELF_STAGE = 8;
  static constexpr int UNLOCK_TIME_BOOSTER_STAGE = 8;
  static constexpr int UNLOCK_MULTIPLY_INCOME_STAGE = 10;

  Ref<TutorialStep> dragMatchableStep;
  Ref<TutorialStep> magicWandStep;
  Ref<TutorialStep> magnetStep;
  Ref<TutorialStep> addShelfStep;
  Ref<TutorialStep> starStep;
  Ref<TutorialStep> timeObjective;
  Ref<TutorialStep> timeBooster;
  Ref<TutorialStep> moveCountObjective;
  Ref<TutorialStep> unlockShelfStep;
  Ref<SceneObject> ingamePowerupsGroup;
  Ref<PowerupUnlocker> powerupUnlocker;
  Ref<StartupPowerup> boosterPopup;

  /// Once for each attempt, after the board is built. `stage` lasts as long as the attempt.
  void Setup(const StageData& stage, int stageNumber);
  /// Of the step about that powerup; null when it has none.
  const TutorialData* GetTutorialData(std::string_view powerupId) const;

  /// Blocking leaves only that item to pick up and that shelf to drop on.
  static void ToggleBlockAllItemsForTutorial(const MatchableItemBase* excludedItem, const Shelf* excludedShelf,
                                             bool block);
  static void DisableBlockAllItemsForTutorial() { ToggleBlockAllItemsForTutorial(nullptr, nullptr, false); }

 private:
  void LockPowerups() const;
  void ContinueCheckTutorial();
  void StartOnBoosterPopup(TutorialStep& step);
  void OnGameEvent(const GameEvent& event);

  const StageData* _stageData = nullptr;
  int _stageNumber = 0;
};

}  // namespace shelfwise
