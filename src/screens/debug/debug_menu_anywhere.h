/// Opens the testers' menu after quick taps on an invisible button.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Button;

/// The first one stays for the run, through every screen; a later one removes itself.
class DebugMenuAnywhere : public Component {
 public:
  /// The real seconds within which a tap must follow the one before.
  float clickSpeedRequired = 1;
  int clickCountRequired = 2;
  Ref<Button> m_Button;
  Ref<SceneObject> debugMenu;
  /// Raised by turns, the second one first, at each tap that shows the menu.
  Signal<> onDebugActivateSuccess;
  Signal<> onDebugDeactivate;

  void OnClick();
  void Close();

 protected:
  void Start() override;
  void Update() override;

 private:
  double timeResetClick = 0;
  int clickCount = 0;
  bool isOn = false;
};

}  // namespace shelfwise
