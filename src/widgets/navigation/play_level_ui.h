/// Writes the number of the stage to play next into a text.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Text;

class PlayLevelUI : public Component {
 public:
  /// Left empty, the object's own.
  Ref<Text> _level;

 protected:
  void Awake() override;
};

}  // namespace shelfwise
