/// The stage controller: starts an attempt, resolves every move, and decides win, loss and revive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/controller/action_thread.h"
#include "board/controller/game_session_data.h"
#include "board/events/game_event.h"
#include "engine/component.h"

namespace shelfwise {

class FingerDownInput;
class GameClock;
class HintSetFrontRow;
class HintToMatch;
class MovableManager;
class MoveCounter;
class ScoreManager;
class StageSetup;
class StartupPowerup;
class Text;
class TimeScaleUtils;
struct MoveItemEvent;
struct QuestTaskTypeData;
struct StageData;

class GameSortManager : public Component {
 public:
  GameSortManager();
  ~GameSortManager() override;

  // Wired by `BuildBoard`.

  Ref<shelfwise::StageSetup> stageSetup;
  Ref<shelfwise::ScoreManager> scoreManager;
  Ref<shelfwise::MoveCounter> moveCounter;
  Ref<GameClock> clock;
  Ref<FingerDownInput> fingerDownInput;
  Ref<shelfwise::HintToMatch> hintToMatch;
  Ref<HintSetFrontRow> hintSetFrontRow;
  Ref<MovableManager> MovableManagerInstance;
  const QuestTaskTypeData* _startLevelTask = nullptr;
  const QuestTaskTypeData* _winTask = nullptr;

  // The interface, wired by the scene. Each may be left empty.

  /// Shown when the stage has no objective.
  Ref<SceneObject> noObjectiveFiller;
  /// Each gets the bare stage number.
  std::vector<Ref<Text>> stageTitleTexts;
  /// Starts inactive. A `SimpleAnimObject` on it shows and hides it; bind its button to `OnConfirmOutOfMove`.
  Ref<SceneObject> outOfMoveNotification;
  /// Blocks touches, and is destroyed when the start animation is over.
  Ref<SceneObject> gameStartAnimShield;
  /// The booster popup, which raises `Start`. Without one every stage starts by itself.
  Ref<StartupPowerup> startupPowerupPopup;

  // Slots for what is built on top of the board.

  /// Starts the stage's tutorial, a frame after the board is built.
  Callback<void(const StageData& stage, int stageNumber)> tutorialScenario;
  /// Offers the attempt's one revive. Empty: the first loss is final.
  Callback<void(std::shared_ptr<GameSessionData> attempt)> showRevivePrompt;
  /// Spends and runs the powerup that a revive names.
  Callback<void(const std::string& powerupId)> usePowerup;

  /// The one that last ran `Initialize`, or null.
  static GameSortManager* Instance();

  /// Starts the attempt. A stage that cannot be played is logged and not built: ask `FindStageFault` first.
  void Initialize(int stageNumber, const StageData& stage);
  void SetupStage(const StageData& stage);

  /// Never null; an empty record before `Initialize`.
  const std::shared_ptr<GameSessionData>& SessionData() const { return sessionData; }
  shelfwise::StageSetup& StageSetup() const { return *stageSetup; }
  shelfwise::ScoreManager& ScoreManager() const { return *scoreManager; }
  shelfwise::MoveCounter& MoveCounter() const { return *moveCounter; }
  GameClock& Clock() const { return *clock; }
  shelfwise::HintToMatch& HintToMatch() const { return *hintToMatch; }
  StartupPowerup* StartupPowerupPopup() const { return startupPowerupPopup.Get(); }
  MatchableItemBase* PickingUpItem() const { return pickingUpItem.Get(); }

  int WinScore() const { return _winScore; }
  bool FinishedGameStartAnim() const { return finishedGameStartAnim; }
  /// Whether `Start` has been raised.
  bool HasStarted() const { return started; }
  bool HasWon() const { return _won; }
  /// Until a revive.
  bool HasLost() const { return _lost; }
  /// Won, lost or abandoned.
  bool GameHasEnded() const { return _won || _lost || abandoned; }

  /// No drag, powerup token or shelf check is under way.
  bool CanUsePowerup() const;
  bool AllowPickUpItem() const;
  /// No drag or powerup token has switched touches off.
  bool TakesTouches() const;
  /// Touches are off until the token is finished.
  static ScopedAction CreatePowerupActionThread();
  static ScopedAction CreateShelfAnimActionThread();

  void OnMatchablePickedUp(MatchableItemBase* item);
  /// Of the drag token.
  void SetCurrentAction(ActionState state);
  /// Puts back whatever a finger holds.
  void CancelDrag();
  void TogglePauseGameClock(bool paused);
  /// The player's tap on the no-move notice.
  void OnConfirmOutOfMove();
  /// Ends the attempt where it stands, for a replay or a quit that the player has confirmed: nothing of it (its win,
  /// its loss, their screens) lands afterwards, but a stage already won is paid its coins, which its screen would have
  /// credited. Answers whether leaving costs a life, which it does unless the stage was won or its loss has already
  /// taken one.
  bool Abandon();

 protected:
  void OnDestroy() override;

 private:
  void SetUpBusyTokens();
  void SetUpObjectives(const StageData& stage);
  Task<> StartStage();

  void OnGameEvent(const GameEvent& event);
  void OnMoveItemEvent(const MoveItemEvent& event);
  void OnFinishGameStartAnim();

  void BeginDrag();
  void EndDrag();
  void ToggleDropHitboxes(bool on);
  void RefreshFingerInput();

  Task<> ResolveMove();
  void CheckPossibleMove();
  void CheckWin();

  Task<> ShowNoMoveNotice();
  void HideNoMoveNotice();
  void OnWin();
  Task<> ShowWinScreen();
  void OnOutOfObjective(GameEvent::Type type);
  void OnLose();
  void OnRevive(const GameEvent& event);

  std::shared_ptr<GameSessionData> sessionData = std::make_shared<GameSessionData>();
  Ref<MatchableItemBase> pickingUpItem;
  int _winScore = 0;
  bool started = false;
  bool _won = false;
  bool _lost = false;
  bool abandoned = false;
  /// The loss took its life.
  bool lifeSpent = false;
  bool finishedGameStartAnim = false;
  TaskHandle winScreen;

  TaskHandle noMoveNotice;
  bool outOfMoveNotificationDelayClick = true;
  /// The board raised the notice, not the debug menu, so the board is judged again before it ends the attempt: a
  /// shelf unlocked by an advertisement in the meantime makes no move of its own.
  bool jamFoundByBoard = false;
  bool noticeJudgesBoard = false;
  /// The clock or the moves ran out while the notice was up, so more of them may be of no use.
  bool noticeWasCutShort = false;

  std::unique_ptr<TimeScaleUtils> _timeScaleUtils;
  ActionThreadHandler PowerupActionsHandler;
  ActionThreadHandler ShelfAnimActionsHandler;
  ActionThread dragDropAction{PowerupActionsHandler, ActionState::Idle};
};

}  // namespace shelfwise
