/*
 * Runs a break as a small state machine: waiting, loading, counting down, showing, and back to
 * waiting. `CoTick` drives the waiting and the countdown in steps of 0.2 seconds, while the ad
 * manager's callbacks move the other two states on. A touch, a win or a loss goes through
 * `Interrupt`, which restarts the wait and calls off whatever has not reached the advertisement.
 * The break pauses the game through `GameEvent`, and its own listener takes that event back in as
 * `_gamePaused`.
 */
#include "screens/gameplay/ad_break_mid_game.h"

#include <cmath>
#include <utility>

#include "ads/facade/ads_utils.h"
#include "ads/facade/placement_ids.h"
#include "ads/formats/manager/vorel_ads_manager.h"
#include "ads/mediation/ads_manager.h"
#include "board/events/game_event.h"
#include "board/events/game_score_event.h"
#include "engine/input.h"
#include "engine/interface/text.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"
#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {
namespace {

constexpr AdPlacement::Type kPlacement = AdPlacement::Afk_Gameplay_Interstitial_307;
constexpr float kMinLoadingTime = 0.5F;
constexpr double kTickSeconds = 0.2;
/// What is left of a timer after a whole number of ticks, by rounding alone.
constexpr double kRoundingError = 1e-6;

bool IsInHousePath() { return !*RemoteConfigKey::IS_USING_VOREL_ADSMANAGER; }

}  // namespace

void AdBreakMidGame::Start() {
  // These checks apply to the in-house path alone. On the other path the component keeps running,
  // but `TickWaiting` requests nothing unless the switch changes.
  if (IsInHousePath() &&
      (AdsManager::Instance().DoNotShowAds(kPlacement) || !AdsUtils::CheckStageCanShowInterstitial())) {
    return Object().SetActive(false);
  }
  EventBus::AddListener<GameEvent>(this, &AdBreakMidGame::OnGameEvent);
  EventBus::AddListener<GameScoreEvent>(this, &AdBreakMidGame::OnScoreEvent);
  Input::OnFingerDown().Subscribe(this, &AdBreakMidGame::OnFingerDown);

  // The field's own value serves as the fallback. The timer is a copy of it, so the reset has to
  // come after this.
  _timeBetweenAd = FirebaseRemoteConfigHelper::GetFloat(RemoteConfigKey::time_between_midgame_ad, _timeBetweenAd);
  ResetTimeBetweenAdTimer();
  StartRoutine(CoTick());
}

Task<> AdBreakMidGame::CoTick() {
  while (true) {
    co_await PlaySeconds(kTickSeconds);
    // A pause freezes both timers where they are. Callbacks still arrive, so a load may finish
    // during a pause, and its countdown then waits for the game to go on.
    if (Paused()) continue;
    if (_state == State::Waiting) {
      TickWaiting();
    } else if (_state == State::CountingDown) {
      TickCountdown();
    }
  }
}

void AdBreakMidGame::TickWaiting() {
  if (_timeBetweenAdTimer > 0) _timeBetweenAdTimer -= kTickSeconds;
  // Once the time is up, a combo or a refusal below just delays the load: the timer stays at about
  // zero and each further tick tries again.
  if (_timeBetweenAdTimer > kRoundingError || _isInCombo) return;
  if (IsInHousePath() && AdsManager::Instance().HasEnoughTimeBetweenInterstitial()) LoadAd();
}

void AdBreakMidGame::LoadAd() {
  // Set before the request, since `OnAdLoaded` ignores an answer that finds any other state, even
  // one that comes at once.
  _state = State::LoadingAd;
  AdsManager::Instance().RequestInterstitialNoShow(kPlacement, {this, &AdBreakMidGame::OnAdLoaded});
}

void AdBreakMidGame::OnAdLoaded(bool loaded) {
  // A touch during the load has already put the state back to waiting, so the late answer starts
  // no countdown.
  if (_state != State::LoadingAd) return;
  if (loaded) return BeginCountdown();
  _state = State::Waiting;
  ResetTimeBetweenAdTimer();
  // A pause that began during the load is a popup's, and not this break's to end.
  if (!Paused()) GameEvent::Trigger(GameEvent::Type::UnPause);
}

void AdBreakMidGame::BeginCountdown() {
  _state = State::CountingDown;
  _countdownTimer = _countdownDuration;
  RefreshText();
  // The object is inactive while hidden, so it is woken before the animation plays.
  _animObject->Object().SetActive(true);
  _animObject->Show();
}

void AdBreakMidGame::TickCountdown() {
  _countdownTimer -= kTickSeconds;
  // 5 seconds take 25 ticks. Subtracting 0.2 that often may leave a tiny remainder, which counts
  // as zero here and does not cost a 26th tick.
  if (_countdownTimer > kRoundingError) return RefreshText();
  // The state and the pause come before `ShowAd`, which can call `OnAdClosed` at once. In the
  // other order its return to waiting would be overwritten, and its `UnPause` would come before
  // the `Pause`.
  _state = State::ShowingAd;
  GameEvent::Trigger(GameEvent::Type::Pause);
  ShowAd();
  HideNotice();
}

void AdBreakMidGame::ShowAd() {
  if (IsInHousePath()) return AdsManager::Instance().ShowInterstitial(kPlacement, {this, &AdBreakMidGame::OnAdClosed});
  // A late remote configuration has thrown the switch since the load.
  VorelAdsManager& manager = VorelAdsManager::Instance();
  // A refusal is treated as a closed advertisement, so that the pause just raised is lifted again.
  if (!manager.CanShowInterstitialAd()) return OnAdClosed(false);
  const auto onClosed = [this] { OnAdClosed(true); };
  manager.ShowInterstitial(PlacementIDs::Afk_Gameplay_Interstitial_307, {this, onClosed}, kMinLoadingTime);
}

void AdBreakMidGame::RefreshText() {
  // Rounds up, so 4.8 shows as 5. A timer at 4.0000001 shows as 4, because the rounding error is
  // taken off first.
  const int secondsLeft = static_cast<int>(std::ceil(_countdownTimer - kRoundingError));
  // Five ticks share one number, so the text is set when the number changes and left alone
  // otherwise.
  if (std::exchange(_currentCountdownTimerDisplay, secondsLeft) == secondsLeft) return;
  _text->SetText(fmt::format(fmt::runtime(_textFormat), secondsLeft));
}

void AdBreakMidGame::HideNotice() {
  // Asks for the state when the animation ends: if a new countdown has begun by then, the notice
  // has to stay active.
  _animObject->Hide({this, [this] { _animObject->Object().SetActive(_state == State::CountingDown); }});
}

void AdBreakMidGame::OnAdClosed(bool /*shown*/) {
  // Whether the advertisement was shown makes no difference: the full wait starts again and the
  // game goes on.
  ResetTimeBetweenAdTimer();
  _state = State::Waiting;
  GameEvent::Trigger(GameEvent::Type::UnPause);
}

void AdBreakMidGame::OnFingerDown(const Finger& /*finger*/) { Interrupt(); }

void AdBreakMidGame::Interrupt() {
  ResetTimeBetweenAdTimer();
  // An advertisement under way keeps its state until `OnAdClosed`, which also lifts the pause.
  if (_state == State::ShowingAd) return;
  // A break still loading goes back to waiting as well, but has no notice to hide.
  if (std::exchange(_state, State::Waiting) == State::CountingDown) HideNotice();
}

void AdBreakMidGame::OnGameEvent(const GameEvent& event) {
  using enum GameEvent::Type;
  switch (event.EventType) {
    case Pause:
      _gamePaused = true;
      break;
    case UnPause:
      _gamePaused = false;
      break;
    case Revive:
      // The end of a stage has a flag of its own, so an `UnPause` after a loss does not set the
      // timers going; it takes a revive.
      stageOver = false;
      break;
    case Win:
    case Lose:
      stageOver = true;
      Interrupt();
      break;
    default:
      break;
  }
}

void AdBreakMidGame::OnScoreEvent(const GameScoreEvent& event) {
  // A combo holds back a new load but does not stop a countdown that is already running.
  if (event.Type == GameScoreEvent::EventType::SetMatched) _isInCombo = true;
  if (event.Type == GameScoreEvent::EventType::ComboEnd) _isInCombo = false;
}

}  // namespace shelfwise
