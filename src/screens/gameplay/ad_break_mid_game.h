/// Offers an interstitial to a player who has left the board alone, after a countdown that any touch cancels.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class SimpleAnimObject;
class Text;
struct Finger;
struct GameEvent;
struct GameScoreEvent;

/// Runs on the in-house ad manager only. Its times are game seconds.
class AdBreakMidGame : public Component {
 public:
  enum class State { Waiting, CountingDown, ShowingAd, LoadingAd };

  /// The remote configuration replaces it.
  float _timeBetweenAd = 60;
  float _countdownDuration = 5;
  Ref<Text> _text;
  /// `{0}` stands for the whole seconds left.
  std::string _textFormat = "{0}";
  /// Of the notice, whose object is inactive while it is hidden.
  Ref<SimpleAnimObject> _animObject;

  bool Paused() const { return _gamePaused || stageOver; }
  void ResetTimeBetweenAdTimer() { _timeBetweenAdTimer = _timeBetweenAd; }

 protected:
  void Start() override;

 private:
  Task<> CoTick();
  void TickWaiting();
  void TickCountdown();
  void LoadAd();
  void OnAdLoaded(bool loaded);
  void BeginCountdown();
  void ShowAd();
  void RefreshText();
  void HideNotice();
  void OnAdClosed(bool shown);
  /// Calls off a break that has not reached its advertisement yet.
  void Interrupt();

  void OnFingerDown(const Finger& finger);
  void OnGameEvent(const GameEvent& event);
  void OnScoreEvent(const GameScoreEvent& event);

  State _state = State::Waiting;
  double _timeBetweenAdTimer = 0;
  double _countdownTimer = 0;
  int _currentCountdownTimerDisplay = -1;
  bool _gamePaused = false;
  bool _isInCombo = false;
  bool stageOver = false;
};

}  // namespace shelfwise
