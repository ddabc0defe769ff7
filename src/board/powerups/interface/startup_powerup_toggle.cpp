/*
 * Flips a booster between chosen and put back; the active state of m_Toggle is the only record.
 */
#include "board/powerups/interface/startup_powerup_toggle.h"

#include "engine/scene_object.h"

namespace shelfwise {

bool StartupPowerupToggle::IsOn() const { return m_Toggle->ActiveSelf(); }

void StartupPowerupToggle::OnClick() {
  if (IsLocked()) return;
  if (!hasItem) return ShowBuyPopup();
  m_Toggle->SetActive(!IsOn());
}

}  // namespace shelfwise
