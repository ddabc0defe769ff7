/// Turns a counter of the HUD red, and makes it beat, as its limit draws near.
#pragma once

#include <functional>

#include "engine/component.h"

namespace shelfwise {

class Text;

/// It owns its object's scale.
class LimitWarning : public Component {
 public:
  Ref<Text> label;
  /// What the counter shows. Asked only while the object is active.
  std::function<int()> amountLeft;
  int warnFrom = 0;

 protected:
  void Update() override;

 private:
  int shown = -1;
};

}  // namespace shelfwise
