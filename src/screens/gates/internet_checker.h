/// Holds a stage back while the network is unreachable. A stage that has started is never interrupted.
#pragma once

#include "engine/component.h"

namespace shelfwise {

struct GameEvent;

class InternetChecker : public Component {
 public:
  /// In seconds of real time.
  float checkInterval = 0.1F;

  static bool ShowingNoInternetPopup();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnRemoteConfigFetch(bool success);
  void OnGameEvent(const GameEvent& event);

  /// The real time of the next check.
  double timer = 0;
  bool checkInternet = true;
};

}  // namespace shelfwise
