/*
 * Runs the home screen: it moves the interface in and out, checks the player in for the day and
 * logs taps. OnActive keeps the context it is given, and OnShown lifts the loading overlay, checks
 * in, runs the queued popups and then starts listening for added ones. From there _isFocused tells
 * whether the interface is out, and OnPopupAdded and OnReFocus flip it in turn.
 */
#include "screens/home/home_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/events/game_event.h"
#include "content/quests/quest_task_type_data.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/rewards/daily_reward_controller.h"
#include "screens/settings/home_settings_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "services/screen_time/scene_change_event_handler.h"
#include "services/session/app_session.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/navigation/ui_parameter.h"
#include "widgets/popups/popup_show_queue.h"

namespace shelfwise {
namespace {

/// The time that the interface takes to come back after a popup.
constexpr float kTutorialDelay = SimpleAnimBase::kDefaultDuration;
constexpr std::chrono::seconds kDebugOverdue{10};

void LogWithSession(std::string_view event) {
  FirebaseManager::LogEvent(event, TrackingParameter::session_number, AppSession::GetSessionNumber());
}

}  // namespace

// Differs from HOME_SCENE_NAME, by which LeaveStageForHome loads this screen, whenever UIParameter
// supplies a suffix.
std::string HomeController::SceneName() const { return HOME_SCENE_NAME + UIParameter::Value(); }

void HomeController::OnActive(const std::any& data) {
  // Empty data leaves the old context in place, while data of another type clears it.
  if (!data.has_value()) return;
  const auto* context = std::any_cast<Context>(&data);
  _context = context ? std::optional(*context) : std::nullopt;
}

void HomeController::Start() { AdsUtils::HideBanner(); }

void HomeController::OnShown() {
  AudioManager::Instance().PlayBgm("bgm");
  FirebaseManager::LogEvent(TrackingName::Home_Show);
  LoadingAnywhere::Hide({}, {this, &HomeController::ShowUi});

  if (CheckInForToday()) PopupQueue().EnqueuePopup(DailyRewardController::DAILYREWARD_SCENE_NAME);
  // PopupQueue creates the queue on first use, so null means that there is nothing to run.
  if (_popupShowQueue) _popupShowQueue->ExecuteQueue();
  Manager::OnSceneAdded().Subscribe(this, &HomeController::OnPopupAdded);
}

void HomeController::CheckInAfterMidnight() {
  // Comparing dates makes repeated calls harmless within one day. The result is dropped on
  // purpose: the check-in is done, but no reward popup opens in the middle of a visit.
  if (checkedInOn != Clock::Today()) CheckInForToday();
}

bool HomeController::CheckInForToday() {
  checkedInOn = Clock::Today();
  // The reset comes before the login task, so that renewing the quests cannot wipe the progress
  // just made. Once the reward is no longer claimable, the task is not done and the result is
  // false.
  UserQuest::CheckResetDailyQuest();
  if (!UserQuest::CanGetDailyReward()) return false;
  if (_loginTask) UserQuest::DoTask(_loginTask->GetId());
  return true;
}

PopupShowQueue& HomeController::PopupQueue() {
  if (!_popupShowQueue) _popupShowQueue = std::make_shared<PopupShowQueue>();
  return *_popupShowQueue;
}

void HomeController::ShowUi() {
  for (const auto& anim : _uiAnimsOnOpen) anim->Show();
}

void HomeController::OnPopupAdded(Controller& /*popup*/) {
  // The exchange returns the old value, so only the first of several stacked popups hides the
  // interface. The next one finds false and leaves the running animations alone.
  if (!std::exchange(_isFocused, false)) return;
  for (const auto& anim : _uiAnimsOnOpen) anim->Hide();
}

void HomeController::OnReFocus() {
  if (!std::exchange(_isFocused, true)) ShowUi();
  // Runs on each refocus, even if the interface was never hidden. The delay gives the interface
  // time to return before the event goes out.
  tween::Delay(*this, kTutorialDelay, {this, &HomeController::TriggerTutQuestDaily});
}

void HomeController::TriggerTutQuestDaily() { GameEvent::Trigger(GameEvent::Type::CloseDailyReward); }

void HomeController::OnPlayButton() {
  GameSortController::CheckLifeAndLoadStage(AdPlacement::Home_Gameplay_Interstitial_306);
  // Also logged when the player is out of lives and gets the offer in place of a stage, since the
  // call above returns either way.
  FirebaseManager::LogEvent(TrackingName::Home_Play_Tap,
                            {{TrackingParameter::stage_id, UserStageProgress::Instance().Data().lastPlayedStageID},
                             {TrackingParameter::session_number, AppSession::GetSessionNumber()}});
}

void HomeController::ShowSettings() {
  Manager::Add(HomeSettingsController::HOMESETTINGS_SCENE_NAME);
  LogWithSession(TrackingName::Home_Setting_Tap);
}

void HomeController::LogEvent_HomeTabTap() {
  // OnShown logs the same event, so it counts views of the home tab and not only arrivals at the
  // screen.
  FirebaseManager::LogEvent(TrackingName::Home_Show);
  LogWithSession(TrackingName::Home_Tab_Tap);
  SceneChangeEventHandler::Instance().SetCurrentScene(SceneName());
}

void HomeController::LogEvent_SkinTabTap() {
  FirebaseManager::LogEvent(TrackingName::Skin_Show);
  LogWithSession(TrackingName::Skin_Tab_Tap);
  // The tabs belong to this one screen, so a switch between them loads no scene and the current
  // one has to be named by hand.
  SceneChangeEventHandler::Instance().SetCurrentScene(TrackingName::SkinScreenName);
}

void HomeController::LogEvent_ShopTabTap() {
  LogWithSession(TrackingName::Shop_Show);
  LogWithSession(TrackingName::Shop_Tab_Tap);
  SceneChangeEventHandler::Instance().SetCurrentScene(TrackingName::ShopScreenName);
}

void HomeController::LogEvent_MoreCoinTap() { LogWithSession(TrackingName::Home_More_Coin_Tap); }

void HomeController::LogEvent_MoreLifeTap() { LogWithSession(TrackingName::Home_More_Life_Tap); }

void HomeController::DebugGetDailyReward() {
  // Sets the due time 10 seconds into the past, so the reward is already claimable when the next
  // line checks it.
  UserQuest::Instance().Data().NextDailyRewardTime = Clock::Now() - kDebugOverdue;
  DailyRewardController::CheckShowDailyReward();
}

}  // namespace shelfwise
