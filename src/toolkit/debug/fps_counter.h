/// Shows the frames drawn for each second of game time.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Text;

class FPSCounter : public Component {
 public:
  Ref<Text> fps;
  /// The seconds over which it averages.
  float m_refreshTime = 0.5F;
  bool showFps = true;

  void ToggleFPS(bool on);

 protected:
  void Update() override;

 private:
  int m_frameCounter = 0;
  float m_timeCounter = 0;
  float m_lastFramerate = 0;
};

}  // namespace shelfwise
