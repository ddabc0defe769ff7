/// A plain board of the coins owned, which counts up one coin at a time.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class NumberDisplay;

class GemBoardIngame : public Component {
 public:
  Ref<NumberDisplay> gemAcquiredText;
  bool shownOnlyWhenGetDiamond = true;
  float showDuration = 3;

  /// The one that woke last, or null.
  static GemBoardIngame* instance();

  bool ShownOnlyWhenGetDiamond() const { return shownOnlyWhenGetDiamond; }
  void SetValue(int value);
  void OnGemFlyArrived();
  void OnGemAcquire() { timerShow = 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  int displayValue = 0;
  float timerShow = 0;
};

}  // namespace shelfwise
