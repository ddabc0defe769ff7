/// Shows a whole number in a text, without allocating.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class Text;

class NumberDisplay : public Component {
 public:
  /// Left empty, the first one on or below the object.
  Ref<Text> m_Text;
  int expectedStringLength = 15;
  /// For builders; later, call `SetPrefix`.
  std::string prefix;

  /// Cuts off the fraction. Writes nothing when the number is unchanged.
  void SetText(double value);
  void SetPrefix(std::string value);
  int CurrentValue() const { return currentValue; }

 protected:
  void Awake() override { Show(); }

 private:
  void Initialize();
  void Show();

  std::string m_String;
  int currentValue = 0;
  bool isInit = false;
};

}  // namespace shelfwise
