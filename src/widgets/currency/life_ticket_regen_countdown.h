/// Shows the time to the next life, and grants that life when the time is up.
#pragma once

#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Text;

class LifeTicketRegenCountdown : public Component {
 public:
  Ref<Text> countdownText;
  std::string countdownTextFormat = "<mspace=0.45em>{0}</mspace>";
  float updateIntervalSec = 1;
  std::string maxTicketText = "Full";
  /// With the number of lives, at every refresh while they are full or unlimited.
  Signal<int> onLifeRegen;

  /// Switches between ten seconds for a life and the usual time.
  static void DebugFastRegenLife();
  static void DebugLoseLife();
  static void DebugAddHourLife();

 protected:
  void Start() override { Refresh(); }
  void Update() override;

 private:
  void Refresh();
  void CountDownToNextLife();
  void ShowTime(const std::string& time);

  LocalTime timeFinishRegenNextTicket;
  /// Of real time, so that it counts on under a popup that stops the game.
  double timeLastUpdateSec = 0;
};

}  // namespace shelfwise
