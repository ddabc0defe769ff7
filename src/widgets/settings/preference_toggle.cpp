/*
 * Loads the switch in `Awake`; a later change reaches the subclass through `OnValueChanged`, which
 * can save it with `Store`.
 */
#include "widgets/settings/preference_toggle.h"

#include "engine/interface/toggle.h"
#include "engine/preferences.h"

namespace shelfwise {

bool PreferenceToggle::IsOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void PreferenceToggle::Store(bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
  Preferences::Save();
}

void PreferenceToggle::Awake() {
  m_Slider = Object().Get<Toggle>();
  m_Slider->SetIsOn(IsOn(key));
  // Subscribed after the state is set, so that loading doesn't count as the player's change.
  m_Slider->onValueChanged.Subscribe(this, &PreferenceToggle::OnValueChanged);
}

}  // namespace shelfwise
