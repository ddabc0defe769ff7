/// Binds the toggle of its object to a preference: 1, or absent, is on.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Toggle;

class PreferenceToggle : public Component {
 protected:
  explicit PreferenceToggle(const char* key) : key(key) {}

  static bool IsOn(const char* key);
  void Store(bool on);

  /// Shows the stored state, which the toggle's other listeners hear as a change.
  void Awake() override;
  virtual void OnValueChanged(bool on) = 0;

 private:
  const char* key;
  Ref<Toggle> m_Slider;
};

}  // namespace shelfwise
