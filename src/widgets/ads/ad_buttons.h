/// The buttons that screens take from the advertising layers, each wired and ready.
#pragma once

#include "widgets/kit/buttons.h"

namespace shelfwise {

/// Opens the running ad manager's consent form again. It removes itself for a player who need not be asked.
ui::KitButton& AddPrivacyOptionsButton(ui::Node parent);
/// Coins for a rewarded advertisement.
ui::KitButton& AddRewardAdCoinButton(ui::Node parent, ui::Spot at = {});

// For the debug menu.
ui::KitButton& AddMediationDebuggerButton(ui::Node parent, Vec2 size = {});
ui::KitButton& AddConsentDebugButton(ui::Node parent, Vec2 size = {});

}  // namespace shelfwise
