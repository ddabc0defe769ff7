/*
 * Opens a stage, hands its data to the board and ties the game's pause to the screen stack. The
 * static loaders send a Context to the scene, and OnActive turns it into the stage number and
 * loads the stage data. The board starts later, in OnLoadingScreenHidden, once the overlay is gone
 * and the data has passed its check. A replay runs in a fixed order: the old attempt is abandoned,
 * the advertisement shows, the life is spent and the stage loads again.
 */
#include "screens/gameplay/game_sort_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/controller/game_sort_manager.h"
#include "board/setup/stage_fault.h"
#include "content/asset_load_wrapper.h"
#include "engine/log.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "screens/gameplay/leave_stage.h"
#include "screens/offers/popup_out_of_life_controller.h"
#include "screens/popups/popup_quit_confirm_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/stage_tracking.h"
#include "screens/viewer/game_edit_controller.h"
#include "services/analytics/tracking_name.h"
#include "services/quality/graphic_quality_controller.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

void ShowUnplayableStageMessage() {
  // The same callback fills both slots of the popup. It hands on no attempt, because the board was
  // never initialized on this path.
  const Callback<> goHome{kNoOwner, [] { LeaveStageForHome(nullptr, std::nullopt); }};
  Manager::Add(
      kMessagePopupScene,
      PopupData(PopupType::OK, "Sorry, this level could not be opened. You have not lost a life.", goHome, goHome));
}

}  // namespace

void GameSortController::LoadStage(int stageNumber) {
  GraphicQualityController::ApplyPendingExpensiveChanges();
  Manager::Load(GAMESORT_SCENE_NAME, Context(stageNumber));
}

void GameSortController::CheckLifeAndLoadStage(std::optional<AdPlacement::Type> placement,
                                               std::optional<int> stageNumber) {
  if (UserLifeTicket::OutOfLife()) return PopupOutOfLifeController::ShowBeforeStage();
  // The optional converts by its content: 7 becomes Context(7), while nullopt stays nullopt and
  // leads to the stored current stage.
  LoadGameScene(std::optional<Context>(stageNumber), placement);
}

void GameSortController::LoadGameScene(std::optional<Context> context, std::optional<AdPlacement::Type> placement) {
  GraphicQualityController::ApplyPendingExpensiveChanges();
  // The Context is unwrapped before it goes into std::any. An any that held the optional itself
  // would fail the cast in OnActive, and the stored stage would open in place of the requested
  // one.
  AdsUtils::LoadSceneWithInterAd(GAMESORT_SCENE_NAME, context ? std::any(*context) : std::any(), placement);
}

void GameSortController::OnActive(const std::any& data) {
  // The pointer form of any_cast gives null for empty data and for another type instead of
  // throwing, so both fall back to the stored stage. A stored 0 opens stage 1, while the number in
  // a Context is taken as it is.
  const auto* context = std::any_cast<Context>(&data);
  // A damaged record can name a stage before the first, which no win would ever move on from.
  _context = context ? *context : Context(std::max(UserStageProgress::Instance().Data().lastPlayedStageID, 1));
  // Needs _context, so it comes after it. A null result is kept here and judged in
  // CheckStageIsPlayable.
  _stageData = AssetLoadWrapper::LoadStageData(StageNumber(), true);
  LogAttemptEvent(TrackingName::Gameplay_Start, StageNumber());
  UserInventory::SetItemOwnedAmount(ItemsId::MoneyGained, 0);
  // The counter woke before this screen did, and still shows the last attempt's coins.
  UserInventory::UpdateAllCurrencyDisplay(CurrencyType::MoneyGained);
  Manager::OnSceneAdded().Subscribe(this, &GameSortController::OnPopupAdded);
  AudioManager::Instance().PlayBgm("bgm");
}

void GameSortController::OnShown() {
  LoadingAnywhere::Hide(LoadingAnywhere::kAdPath, {this, &GameSortController::OnLoadingScreenHidden});
}

void GameSortController::OnLoadingScreenHidden() {
  // Returning here leaves the board uninitialized and the banner unshown.
  if (!CheckStageIsPlayable()) return ShowUnplayableStageMessage();
  gameManager->Initialize(StageNumber(), *_stageData);
  AdsUtils::ShowBanner(AdPlacement::Banner_Common);
}

bool GameSortController::CheckStageIsPlayable() const {
  // An empty result means that the stage is playable. The pointer is tested first, since
  // FindStageFault is given what it points to.
  const auto fault = _stageData ? FindStageFault(*_stageData) : "Its data is missing or unreadable.";
  if (fault) Log::Error("Stage {} cannot be opened. {}", StageNumber(), *fault);
  return !fault;
}

void GameSortController::OnPopupAdded(Controller& /*popup*/) { GameEvent::Trigger(GameEvent::Type::Pause); }

void GameSortController::OnReFocus() { GameEvent::Trigger(GameEvent::Type::UnPause); }

void GameSortController::OnHidden() { AdsUtils::HideBanner(); }

// The screen can go while a popup is still above it, without a last OnReFocus. This answers the
// Pause which that popup caused.
void GameSortController::OnDestroy() { GameEvent::Trigger(GameEvent::Type::UnPause); }

void GameSortController::OnSettingButton() {
  // Once the stage has ended, its own screen leads on from it.
  if (gameManager->GameHasEnded()) return;
  Manager::Add(SettingsController::SETTINGS_SCENE_NAME,
               SettingsController::Data{.OnReplay = {this, &GameSortController::Retry},
                                        .SessionData = gameManager->SessionData()});
}

void GameSortController::DebugEditStage() { Manager::Load(GameEditController::GAMEEDIT_SCENE_NAME, _context); }

void GameSortController::Retry() {
  // A replay spends one life and must leave another to play on.
  const bool canAfford = UserLifeTicket::IsUnLimitedTime() || UserLifeTicket::GetTicket() > 1;
  // Exactly 1 ticket is refused, while 2 are enough. During unlimited time the count is not looked
  // at.
  if (!canAfford) return PopupOutOfLifeController::ShowBeforeStage();

  const auto replay = [this] {
    // The old attempt must not end under the advertisement, nor open its screen over the new one.
    const bool costsLife = gameManager->Abandon();
    // costsLife is copied into the callback, which may run after this lambda has returned. The
    // ticket is spent there, in Reload, and not when the player confirms.
    AdsUtils::ShowInterstitial(AdPlacement::Gameplay_Replay_Interstitial_302,
                               {this, [this, costsLife] { Reload(costsLife); }}, true);
  };
  Manager::Add(PopupQuitConfirmController::POPUPQUITCONFIRM_SCENE_NAME,
               PopupData(PopupType::YES_NO, "Replay?", "", {this, replay}, nullptr));
}

// LoadStage does not check lives. Retry has done so before the confirmation, so the reload goes
// straight through.
void GameSortController::Reload(bool spendLife) {
  if (spendLife) UserLifeTicket::UseTicket(1);
  LoadStage(StageNumber());
}

}  // namespace shelfwise
