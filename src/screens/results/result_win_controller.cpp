/*
 * Pays the coins of a won stage, offers to multiply them for an advertisement, and leads on to the
 * next stage or home. The coins are not credited on opening but when the player takes the bonus or
 * leaves, through PayUpTo, which remembers what it has paid. Leaving waits for the coin animation
 * or until a budget runs out. The flags for a pending advertisement, a received bonus and a begun
 * departure decide which buttons still respond.
 */
#include "screens/results/result_win_controller.h"

#include "ads/facade/ads_utils.h"
#include "board/controller/game_session_data.h"
#include "engine/clock.h"
#include "engine/interface/text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/gameplay/leave_stage.h"
#include "screens/results/spin_lucky.h"
#include "screens/stage_tracking.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"
#include "services/analytics/tracking_parameter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"
#include "tutorials/steps/scriptable_tutorial_data.h"
#include "tutorials/steps/tutorial_manager.h"
#include "widgets/currency/currency_display_anywhere.h"
#include "widgets/numbers/number_display.h"

namespace shelfwise {
namespace {

/// A new player's first win offers no advertisement.
constexpr int kStageWithoutBonus = 1;
constexpr int kDebugCoins = 100;
// Its waits are in real time: it may open over a board whose game time stands still, and must leave all the same.
constexpr double kNextButtonDelay = 0.3;
constexpr double kLeavePollSeconds = 0.05;
/// Each poll takes one frame's time off it, so it lasts about three times as long.
constexpr float kLeaveBudget = 2;

std::shared_ptr<GameSessionData> MakeDebugAttempt() {
  Log::Warning("No session data provided, making debug data");
  auto attempt = std::make_shared<GameSessionData>(1);
  attempt->MoneyAcquired = kDebugCoins;
  return attempt;
}

}  // namespace

void ResultWinController::OnActive(const std::any& data) {
  const auto* attempt = std::any_cast<std::shared_ptr<GameSessionData>>(&data);
  // Without a usable attempt the screen shows a debug one of 100 coins, made with 1, the stage
  // that offers no bonus.
  sessionData = attempt && *attempt ? *attempt : MakeDebugAttempt();
  moneyOrigin = sessionData->MoneyAcquired;
  textMoneyOrigin->SetText(fmt::format("+{0}", moneyOrigin));
  stageText->SetText(fmt::format("Level {} complete", sessionData->StageID));

  if (sessionData->StageID == kStageWithoutBonus) {
    spin->Object().SetActive(false);
    moreReward->Object().SetActive(false);
    skipReward->Object().SetActive(false);
    // With no bonus to wait for, Next is shown at once; after a bonus it is GiveBonus that shows
    // it.
    next->Object().SetActive(true);
  }
  spin->onSpinChange.Subscribe(this, [this](float multiplier) { multiplyAmountText->SetText(multiplier); });
  // The timer gets its value only from this signal. Until it comes, Update leaves the animation
  // marked as running.
  UserInventory::callbackOnCurrencyAcquire().Subscribe(
      this, [this](CurrencyType, int) { _moneyArriveTimer = _padTimeAfterMoneyArrive; });
}

void ResultWinController::OnShown() {
  if (Manager::MainController() == this) sceneAnimation->Show(nullptr);  // The stack animates only popups.
  AudioManager::Instance().PlaySfx("game_win");
  LogAttemptEvent(TrackingName::PopWin_Show, sessionData->StageID);
}

void ResultWinController::Update() {
  // The wait has two parts: no timer while the coins are on their way, then the pad time, counted
  // down in real time. The flag falls on the first update that finds the timer at zero or below.
  if (!_animatingMoneyAcquire || !_moneyArriveTimer) return;
  if (*_moneyArriveTimer > 0) {
    *_moneyArriveTimer -= Clock::RealDelta();
  } else {
    _animatingMoneyAcquire = false;
  }
}

void ResultWinController::MoreReward() {
  if (_receivedBonusMoney || _waitingToLeaveScene || awaitingAd) return;
  // Set before the advertisement is asked for, so a second tap cannot ask for another; OnAdEnded
  // clears it.
  awaitingAd = true;
  spin->OnClickSpin();
  AdsUtils::ShowReward(AdPlacement::BonusCoin_Rewarded_201, {this, &ResultWinController::OnAdEnded});
}

void ResultWinController::OnAdEnded(bool granted) {
  awaitingAd = false;
  // Read before ContinueLoopSpine sets the spin going again, because the event below reports it
  // whether or not the bonus was granted.
  const float multiplier = spin->Result();
  if (granted) {
    StartRoutine(GiveBonus(multiplier));
    Log::Info("Win bonus: x{}", multiplier);
  } else {
    spin->ContinueLoopSpine();
  }
  LogAttemptEvent(TrackingName::PopWin_Btn_Ads_Tap, sessionData->StageID,
                  {{TrackingParameter::multiply, static_cast<double>(multiplier)}});
}

Task<> ResultWinController::GiveBonus(float multiplier) {
  HideButton();
  // The fraction is cut off: 25 coins at 2.5 give 25 + 37 = 62. This is the whole sum of the win,
  // not an extra on top of it.
  const int total = moneyOrigin + static_cast<int>((multiplier - 1) * static_cast<float>(moneyOrigin));
  PayUpTo(total);
  textMoneyOrigin->SetText(fmt::format("+{0}", total));
  // Turns off MoreReward and the skip button from here on, but not Next, which the player still
  // needs.
  _receivedBonusMoney = true;
  AudioManager::Instance().PlaySfx("reward");
  co_await RealSeconds(kNextButtonDelay);
  next->Object().SetActive(true);
}

void ResultWinController::OnSkipRewardButton() {
  if (_waitingToLeaveScene || _receivedBonusMoney) return;
  OnNextButton();
  HideButton();
}

void ResultWinController::OnNextButton() {
  if (_waitingToLeaveScene) return;
  // Without a bonus this pays the win's coins. After one, moneyPaid is at least as high already
  // and nothing more is credited.
  PayUpTo(moneyOrigin);
  WaitMoneyAcquireAnim({this, &ResultWinController::LoadNextStage});
  LogAttemptEvent(TrackingName::PopWin_Btn_Next_Tap, sessionData->StageID);
}

void ResultWinController::OnHomeButton() {
  if (_waitingToLeaveScene) return;
  PayUpTo(moneyOrigin);
  WaitMoneyAcquireAnim({this, &ResultWinController::GoHome});
  FirebaseManager::LogEvent(TrackingName::PopWin_Home_Tap);
}

void ResultWinController::HideButton() {
  moreReward->Hide();
  skipReward->Hide();
}

void ResultWinController::PayUpTo(int total) {
  // The win stored its coins as unpaid: the credit and the mark that they are paid go in one commit, so that the next
  // launch pays them once when the game is killed here, and never a second time.
  const PreferenceBatch coinsAndMark;
  // Credits just the difference: with 25 paid and a total of 62, the exchange stores 62 and hands
  // back 25, so 37 are added. A total that is not higher adds nothing.
  if (total > moneyPaid) AnimMoneyAcquire(total - std::exchange(moneyPaid, total));
  // Stands outside the condition, so a win of 0 coins is marked as paid too.
  UserStageProgress::OnWinCoinsPaid();
}

void ResultWinController::AnimMoneyAcquire(int amount) {
  _animatingMoneyAcquire = true;
  // Clears a timer left by an earlier credit, which would otherwise let Update end this wait too
  // soon.
  _moneyArriveTimer.reset();
  // Read before the coins are added, since the display is also given the amount owned before them.
  const int before = UserInventory::GetCurrencyOwned(CurrencyType::Money);
  UserInventory::AddCurrency(CurrencyType::Money, amount, false);
  CurrencyDisplayAnywhere::OnGemAcquire(amount, moneyStartPos->Object().Position(), false, CurrencyType::Money, before);
}

void ResultWinController::WaitMoneyAcquireAnim(Callback<> action) {
  // No method here clears this flag, so further taps on Next, Home or the bonus do nothing once
  // leaving has begun.
  _waitingToLeaveScene = true;
  StartRoutine(CoCheckWaitMoneyAcquireAnim(std::move(action)));
}

Task<> ResultWinController::CoCheckWaitMoneyAcquireAnim(Callback<> onFinish) {
  float budget = kLeaveBudget;
  // The budget lets the player leave even if the coins' signal never comes. At 60 frames a second
  // each pass takes about 0.017 off the 2, which makes some 120 passes of 0.05 seconds, or about 6
  // seconds.
  while (_animatingMoneyAcquire && budget > 0) {
    co_await RealSeconds(kLeavePollSeconds);
    budget -= Clock::RealDelta();
  }
  onFinish();
}

void ResultWinController::LoadNextStage() {
  const bool questTutorialIsDue = _unlockDailyQuestTutData && UserQuest::HasUnlockedDailyQuest() &&
                                  !TutorialManager::HasSeenTutorial(_unlockDailyQuestTutData->tutorialData);
  // A player who has unlocked the daily quests but not seen their tutorial is sent home instead of
  // to the next stage.
  if (questTutorialIsDue) return GoHome();
  AdsUtils::LoadSceneWithInterAd(GameSortController::GAMESORT_SCENE_NAME,
                                 GameSortController::Context(sessionData->StageID + 1),
                                 AdPlacement::Nextlevel_Interstitial_301);
}

void ResultWinController::GoHome() { LeaveStageForHome(sessionData, AdPlacement::Gameplay_Home_Interstitial_300); }

// Goes past PayUpTo, so moneyPaid stays as it is and the win's own coins are still due.
void ResultWinController::DebugGiveMoney() { AnimMoneyAcquire(kDebugCoins); }

void ResultWinController::DebugLoadWinScene() { Manager::Load(RESULTWIN_SCENE_NAME); }

}  // namespace shelfwise
