/// The wand's tutorial: the board waits until the wand has cleared a set.
#pragma once

#include "screens/tutorial/displays/board_tutorial_display.h"

namespace shelfwise {

class ControlMarker;

class MagicWandTutDisplay : public BoardTutorialDisplay {
 public:
  /// Put around the step's target, the wand's button.
  Ref<ControlMarker> buttonMarker;

  void Setup(const TutorialData& data, SceneObject* stepObject) override;
  /// Raises `std::logic_error`: only the wand ends this tutorial.
  void OnDisplayClicked(bool callbackToStep) override;

 protected:
  void OnGameEvent(const GameEvent& event) override;
};

}  // namespace shelfwise
