/// Counts sets that follow each other in time. Its countdown runs only while it is enabled.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Slider;
class Text;

class ComboCounter : public Component {
 public:
  /// Both are optional.
  Ref<Slider> durationMeter;
  Ref<Text> countText;
  float defaultDuration = 10;
  /// Seconds less for each step.
  float durationDecayComboRate = 0.5F;
  std::string _comboTextFormat = "x{0}";
  /// With the new count; 0 when there is no combo.
  Signal<int> onCountChanged;

  void Initialize();
  void AddCombo();
  void ResetCombo() { SetComboCount(0); }

  int ComboCount() const { return _comboCount; }
  void SetComboCount(int count);
  /// How long the present count lasts in all.
  float GetComboRetainDuration() const;
  /// The seconds left.
  float RetainDuration() const { return _retainDuration; }
  void SetRetainDuration(float seconds);
  /// Of the attempt.
  int HighestCombo() const;
  void SetHighestCombo(int count);

 protected:
  void Update() override;

 private:
  int _comboCount = 0;
  float _retainDuration = 0;
};

}  // namespace shelfwise
