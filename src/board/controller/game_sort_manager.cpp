/*
 * Runs one attempt at a stage, from setup to win, loss or abandonment. Most of its work is driven
 * by events: drops lead to `ResolveMove`, which lets the shelves clear, then judges jams and the
 * win; time, moves and the jam notice lead to `Lose`. Busy tokens decide when touches, pick-ups
 * and powerups are allowed. The attempt's record is shared with the screens, so what is written to
 * it later reaches them too. Several methods are tasks that wait between steps, and the board may
 * have changed when they resume.
 */
#include "board/controller/game_sort_manager.h"

#include "board/controller/no_move_rule.h"
#include "board/controller/stage_analytics.h"
#include "board/events/move_item_event.h"
#include "board/hints/hint_set_front_row.h"
#include "board/hints/hint_to_match.h"
#include "board/input/movable_item.h"
#include "board/input/movable_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/interface/startup_powerup.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "board/score/score_manager.h"
#include "board/score/time_scale_utils.h"
#include "board/setup/stage_fault.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "content/quests/quest_task_type_data.h"
#include "engine/interface/text.h"
#include "engine/touch/finger_down_input.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

namespace {

using Event = GameEvent::Type;
using LoseReason = GameSessionData::LoseReasonType;

constexpr int kLastStageWithoutBoosters = 5;
// The wait covers the interface's opening and then the goods' appearance, one after the other.
constexpr float kOpeningSeconds = GameConst::GAME_START_UI_ANIM_DURATION + GameConst::MATCH_ITEM_SPAWN_ANIM_DURATION;
constexpr float kWinScreenDelay = 1.4F;
constexpr float kNoticeTapGuard = 0.7F;
constexpr float kNoticeDuration = 3;
constexpr char kWinScreen[] = "ResultWin";
constexpr char kLoseScreen[] = "ResultLose";

const RunLocal<Ref<GameSortManager>> instance;

// The token is busy from here until the returned object goes, so the caller has to keep that
// object for as long as the work lasts.
ScopedAction StartAction(ActionThreadHandler& handler) {
  auto action = std::make_shared<ActionThread>(ActionThread{handler, ActionState::Waiting});
  handler.AddAction(action);
  return ScopedAction(std::move(action));
}

void ReportTask(const QuestTaskTypeData* task) {
  if (task) UserQuest::DoTask(task->GetId(), 1);
}

}  // namespace

// Both are defined here, where `TimeScaleUtils` is a complete type, as its `std::unique_ptr` needs
// for deleting it.
GameSortManager::GameSortManager() = default;
GameSortManager::~GameSortManager() = default;

GameSortManager* GameSortManager::Instance() { return instance->Get(); }

// The time-scale switch outlasts this, to hear the `UnPause` that the screen raises as it goes.
void GameSortManager::OnDestroy() {
  EventBus::RemoveListener<GameEvent>(this);
  EventBus::RemoveListener<MoveItemEvent>(this);
}

// Starting an attempt.

void GameSortManager::Initialize(int stageNumber, const StageData& stage) {
  // A faulty stage is logged and left before anything is set up: no session, no listeners and no
  // start.
  if (const auto fault = FindStageFault(stage)) return Log::Error("{}", *fault);

  *instance = this;
  sessionData = std::make_shared<GameSessionData>(stageNumber);
  for (const Ref<Text>& title : stageTitleTexts) title->SetText(std::to_string(stageNumber));

  EventBus::AddListener<GameEvent>(this, &GameSortManager::OnGameEvent);
  EventBus::AddListener<MoveItemEvent>(this, &GameSortManager::OnMoveItemEvent);
  scoreManager->Initialize();
  SetUpBusyTokens();

  SetupStage(stage);
  // The score needed equals the number of goods to clear, so a stage that counts 30 is won at 30.
  _winScore = CountGoodsToWin(stage);
  Log::Info("Score {0} to win", _winScore);
  SetUpObjectives(stage);
  hintToMatch->Setup(*this);
  hintSetFrontRow->Setup(*this);
  // Not awaited: the opening plays over later frames, after this method has returned.
  StartStage();
}

void GameSortManager::SetupStage(const StageData& stage) { stageSetup->Setup(stage); }

void GameSortManager::SetUpBusyTokens() {
  // A powerup takes the board over: what is held goes back first, then touches go off. When one
  // token finishes, the input is worked out afresh, because another may still be running.
  PowerupActionsHandler.OnActionAdded = {this, [this](const ActionThread&) {
                                           CancelDrag();
                                           RefreshFingerInput();
                                         }};
  PowerupActionsHandler.OnActionFinished = {this, [this](const ActionThread&) { RefreshFingerInput(); }};
}

void GameSortManager::SetUpObjectives(const StageData& stage) {
  if (noObjectiveFiller) noObjectiveFiller->SetActive(stage.GetObjectives().empty());
  // A stage can have both a time and a move objective; then either can end the attempt.
  for (const StageObjective& objective : stage.GetObjectives()) {
    if (objective.stageType == StageObjective::Type::Time) clock->SetupObjective(objective);
    if (objective.stageType == StageObjective::Type::Move) moveCounter->Setup(objective);
  }
}

Task<> GameSortManager::StartStage() {
  co_await NextFrame();
  Guarded([this] { tutorialScenario(stageSetup->Data(), sessionData->StageID); });
  co_await GameSeconds(kOpeningSeconds);

  // Stage 6 is the first with the popup. On that path the opening ends once the popup has been
  // shown, and `Start` is not raised from here.
  if (sessionData->StageID > kLastStageWithoutBoosters && startupPowerupPopup) {
    startupPowerupPopup->CheckShowAnimComplete({this, [] { GameEvent::Trigger(Event::FinishGameStartAnim); }});
    startupPowerupPopup->Show();
    LogBoosterPopupShown(*sessionData);
  } else {
    GameEvent::Trigger(Event::FinishGameStartAnim);
    GameEvent::Trigger(Event::Start);
  }
  // Must exist before the `Pause` below, which it has to hear.
  _timeScaleUtils = std::make_unique<TimeScaleUtils>(*this);
  // A popup that opened during the opening found nobody to stop the time.
  if (Manager::Stack().size() > 1) GameEvent::Trigger(Event::Pause);
  ReportTask(_startLevelTask);
}

void GameSortManager::OnFinishGameStartAnim() {
  finishedGameStartAnim = true;
  if (gameStartAnimShield) gameStartAnimShield->Destroy();
}

void GameSortManager::TogglePauseGameClock(bool paused) { clock->PausedForTutorial = paused; }

// Events.

void GameSortManager::OnGameEvent(const GameEvent& event) {
  switch (event.EventType) {
    case Event::FinishGameStartAnim:
      return OnFinishGameStartAnim();
    case Event::Start:
      started = true;
      return;
    case Event::MatchablePickedUp:
      return OnMatchablePickedUp(event.MatchableItem.Get());
    case Event::CancelMove:
      return EndDrag();
    case Event::Pause:
      return CancelDrag();
    // A drop counts as a move whether or not it scored.
    case Event::MatchableDropped:
    case Event::MatchableDropped_Scored:
      ResolveMove();
      return;
    case Event::PowerupUseBegin:
      if (const auto id = event.PowerupId()) sessionData->AddPowerupUse(*id);
      return;
    case Event::ScoreChanged:
      return CheckWin();
    case Event::Win:
      return OnWin();
    case Event::OutOfPossibleMove:
      // A jam reported again while the notice is up does not restart its countdown.
      if (!GameHasEnded() && !noMoveNotice.IsRunning()) {
        // Kept for the end of the notice: `jamFoundByBoard` is true only while `CheckPossibleMove`
        // raises its event, so a jam raised from elsewhere is recorded as such.
        noticeJudgesBoard = jamFoundByBoard;
        noMoveNotice = ShowNoMoveNotice();
      }
      return;
    case Event::OutOfTime:
    case Event::OutOfMove:
      return OnOutOfObjective(event.EventType);
    case Event::Lose:
      return OnLose();
    case Event::Revive:
      return OnRevive(event);
    default:
      return;
  }
}

void GameSortManager::OnMoveItemEvent(const MoveItemEvent& event) {
  switch (event.EventType) {
    case MoveItemEvent::Type::PickedUp:
      return BeginDrag();
    case MoveItemEvent::Type::Dropped:
      ResolveMove();
      return;
    case MoveItemEvent::Type::CancelMove:
      return EndDrag();
  }
}

// Drags and busy tokens.

bool GameSortManager::TakesTouches() const {
  // Three checks build on one another. Touches need no drag and no powerup; a powerup also needs
  // the shelves at rest; a pick-up also needs an attempt that goes on and nothing in hand. While a
  // shelf animates, the finger input therefore stays on, but `AllowPickUpItem` refuses.
  return dragDropAction.State == ActionState::Idle && PowerupActionsHandler.FinishedAllActions();
}

bool GameSortManager::CanUsePowerup() const { return TakesTouches() && ShelfAnimActionsHandler.FinishedAllActions(); }

bool GameSortManager::AllowPickUpItem() const { return CanUsePowerup() && !pickingUpItem && !GameHasEnded(); }

ScopedAction GameSortManager::CreatePowerupActionThread() {
  // Without a board the result is an empty `ScopedAction`, which finishes nothing, so callers need
  // no check of their own.
  return Instance() ? StartAction(Instance()->PowerupActionsHandler) : ScopedAction();
}

ScopedAction GameSortManager::CreateShelfAnimActionThread() {
  return Instance() ? StartAction(Instance()->ShelfAnimActionsHandler) : ScopedAction();
}

void GameSortManager::OnMatchablePickedUp(MatchableItemBase* item) {
  pickingUpItem = item;
  BeginDrag();
}

void GameSortManager::BeginDrag() {
  // Drop slots take part in touches only during a drag.
  ToggleDropHitboxes(true);
  SetCurrentAction(ActionState::PickingUpItem);
  // The state is no longer `Idle`, so this switches the finger input off and a second finger
  // cannot take another thing.
  RefreshFingerInput();
}

void GameSortManager::EndDrag() {
  ToggleDropHitboxes(false);
  pickingUpItem = nullptr;
  SetCurrentAction(ActionState::Idle);
}

void GameSortManager::CancelDrag() {
  // Goods are held here and doors by the movable manager, so both have to be asked.
  if (pickingUpItem) pickingUpItem->PutBackIfHeld();
  if (MovableItem* movable = MovableManagerInstance->PickingUpItem()) movable->PutBackIfHeld();
}

void GameSortManager::SetCurrentAction(ActionState state) {
  dragDropAction.State = state;
  // The state changes first, so that whoever hears the finish already finds the drag over.
  if (state == ActionState::Idle) dragDropAction.Finish();
}

void GameSortManager::ToggleDropHitboxes(bool on) {
  for (const Ref<Shelf>& shelf : stageSetup->CreatedShelves()) shelf->ToggleDropHitbox(on);
}

void GameSortManager::RefreshFingerInput() {
  if (!fingerDownInput) return;  // A token can be finished by the scene's unloading.
  fingerDownInput->SetEnabled(TakesTouches());
}

// A move.

Task<> GameSortManager::ResolveMove() {
  // Counted at once, whereas `moveCounter` advances only at the end, after the board has been
  // judged.
  ++sessionData->MoveCount;
  CancelDrag();  // A magnet or a rewarded key can make its move while the player holds something else.
  EndDrag();

  // A copy, because the waits below let the stage's own list change. A shelf destroyed meanwhile
  // is skipped.
  const std::vector<Ref<Shelf>> shelves = stageSetup->CreatedShelves();
  for (const Ref<Shelf>& shelf : shelves) {
    if (!shelf) continue;
    const TaskHandle check = shelf->CheckMatchFrontRow();
    co_await check;
  }

  // A quick player may have dropped again by now: then that move judges the board, once it is at rest.
  if (ShelfAnimActionsHandler.FinishedAllActions()) CheckPossibleMove();
  CheckWin();
  // Last on purpose: when the final allowed move also clears the last set, `CheckWin` ends the
  // attempt first, and `OnOutOfObjective` then ignores running out of moves.
  moveCounter->SetMoves(moveCounter->Moves() + 1);
}

void GameSortManager::CheckPossibleMove() {
  if (IsOutOfPossibleMoves(stageSetup->CreatedShelves())) {
    // Raised only around the trigger, so that the handler can tell this jam from one reported by
    // something else.
    jamFoundByBoard = true;
    GameEvent::Trigger(Event::OutOfPossibleMove);
    jamFoundByBoard = false;
    return;
  }
  // A powerup, or a shelf it added, can free the board while the notice is up: then the notice was not the end.
  HideNoMoveNotice();
}

void GameSortManager::CheckWin() {
  // The check for the end keeps a second call, as from a score event and the same move, from
  // raising `Win` twice.
  if (sessionData->Score >= _winScore && !GameHasEnded()) GameEvent::Trigger(Event::Win);
}

// The no-move notice.

Task<> GameSortManager::ShowNoMoveNotice() {
  // The object is optional; the countdown runs without it, and the loss still follows after 0.7 +
  // 3 = 3.7 seconds.
  if (outOfMoveNotification) {
    outOfMoveNotification->SetActive(true);
    if (auto* animation = outOfMoveNotification->Get<SimpleAnimObject>()) animation->Show();
  }
  // Play time: a shelf's rewarded unlock may be watched meanwhile, and the board is judged again once it pays.
  outOfMoveNotificationDelayClick = true;  // The drop that caused this must not dismiss it.
  co_await PlaySeconds(kNoticeTapGuard);
  outOfMoveNotificationDelayClick = false;
  co_await PlaySeconds(kNoticeDuration);
  // The timeout takes the same path as a tap, which counts only once the guard is down.
  OnConfirmOutOfMove();
}

void GameSortManager::OnConfirmOutOfMove() {
  if (outOfMoveNotificationDelayClick) return;
  // A jam that the board found is judged again, since an unlocked shelf may have freed it. One
  // reported from elsewhere stands without a second look.
  const bool stillStuck = !noticeJudgesBoard || IsOutOfPossibleMoves(stageSetup->CreatedShelves());
  HideNoMoveNotice();
  if (!stillStuck) return;
  GameEvent::Trigger(Event::Lose);
}

void GameSortManager::HideNoMoveNotice() {
  if (!noMoveNotice.IsRunning()) return;
  noMoveNotice.Cancel();
  // Taps on the notice while it slides away must not confirm a loss.
  outOfMoveNotificationDelayClick = true;
  if (!outOfMoveNotification) return;

  // A new notice may start during the hide animation. Asking again at its end keeps the object
  // active in that case.
  const Callback<> deactivate{this, [this] { outOfMoveNotification->SetActive(noMoveNotice.IsRunning()); }};
  if (auto* animation = outOfMoveNotification->Get<SimpleAnimObject>()) {
    animation->Hide(deactivate);
  } else {
    deactivate();
  }
}

// Win, loss and revive.

void GameSortManager::OnWin() {
  if (GameHasEnded()) return;
  // Set before the steps below, so that an ending raised by one of them is ignored.
  _won = true;
  CancelDrag();
  HideNoMoveNotice();

  // Read before `CompleteStage` changes the record, because the log needs the state before this
  // win.
  const StageSaveData before = UserStageProgress::GetStageSave(sessionData->StageID);
  UserStageProgress::CompleteStage(sessionData->StageID);
  // Saved before the 1.4 seconds of delay, so that closing the game meanwhile does not lose the
  // win.
  UserStageProgress::Instance().Save();
  // The task is kept so that `Abandon` can tell whether the screen is still to come, and cancel
  // it.
  winScreen = ShowWinScreen();

  // In time for the win screen, which gets the same session object only after its delay.
  sessionData->TimePlayedSec = clock->TimerStageSec();
  // A replay of a completed stage passes no count; a first win after two losses passes 2.
  LogStageWon(*sessionData, before.isCompleted ? std::nullopt : std::optional(before.defeatCountBeforeWin));
}

// Play time: the pause before the win screen is not spent under a full-screen advertisement.
Task<> GameSortManager::ShowWinScreen() {
  co_await PlaySeconds(kWinScreenDelay);
  Manager::Add(kWinScreen, sessionData);
  ReportTask(_winTask);
}

void GameSortManager::OnOutOfObjective(Event type) {
  if (GameHasEnded()) return;
  // Recorded before `Lose`, because `OnRevive` chooses what to refill by it.
  sessionData->SetLoseReason(type);
  GameEvent::Trigger(Event::Lose);
}

void GameSortManager::OnLose() {
  if (GameHasEnded()) return;
  _lost = true;
  CancelDrag();
  // Asked before the notice is hidden, which would always make it false. It is true when, for
  // example, time runs out during the notice; a revive then has to judge the jam again.
  noticeWasCutShort = noMoveNotice.IsRunning();
  HideNoMoveNotice();

  sessionData->TimePlayedSec = clock->TimerStageSec();
  UserStageProgress::OnLoseStage(sessionData->StageID);
  UserStageProgress::Instance().Save();
  // The first loss stops at the revive prompt, where no life is spent and no loss is logged here.
  // After a revive, or without a prompt, the loss costs a life and opens the lose screen.
  if (sessionData->ReviveCount == 0 && showRevivePrompt) return showRevivePrompt(sessionData);

  UserLifeTicket::UseTicket(1);
  // Remembered for `Abandon`, whose answer depends on it.
  lifeSpent = true;
  Manager::Add(kLoseScreen, sessionData);
  LogStageLost(*sessionData);
}

void GameSortManager::OnRevive(const GameEvent& event) {
  if (abandoned) return;
  _lost = false;
  ++sessionData->ReviveCount;
  const std::optional<std::string> powerupId = event.PowerupId();
  // Cleared as it is read, so that a later loss to a jam does not carry the old reason.
  const LoseReason reason = std::exchange(sessionData->LoseReason, LoseReason::NotSet);
  // A revive by powerup leaves the rest to that powerup: neither the clock nor the move counter is
  // refilled here.
  if (powerupId) return usePowerup(*powerupId);

  if (reason == LoseReason::OutOfTime) clock->OnRevive();
  if (reason == LoseReason::OutOfMove) moveCounter->OnRevive();
  // No further move would find out that the last set cleared, or the board jammed, just as the attempt was lost.
  CheckWin();
  if (std::exchange(noticeWasCutShort, false)) CheckPossibleMove();
}

// The end of an attempt that the player leaves.

bool GameSortManager::Abandon() {
  // Only the first call does anything; later ones return false. The flag also makes `OnRevive` do
  // nothing from now on.
  if (std::exchange(abandoned, true)) return false;
  CancelDrag();
  HideNoMoveNotice();
  // The stage has been won for good: only its screen is left out, and what it would have paid is paid here.
  if (winScreen.IsRunning()) ReportTask(_winTask);
  // Cancelled after the report above, which the task would have made itself only after opening the
  // screen.
  winScreen.Cancel();
  if (_won) UserStageProgress::PayUnpaidWinCoins();
  // True for an attempt that was neither won nor paid for with a life, such as one left in the
  // middle or at the revive prompt. After a win or a loss that took a life it is false.
  return !_won && !lifeSpent;
}

}  // namespace shelfwise
