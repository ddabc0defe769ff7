/// Tells a badge whether the reward of any quest waits to be claimed.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class DailyQuestNotification : public Component {
 public:
  /// Without it, nothing is ever raised.
  bool checkOnStart = true;
  Signal<> onNotify;
  Signal<> onClear;

 protected:
  void Start() override;

 private:
  void Check();
};

}  // namespace shelfwise
