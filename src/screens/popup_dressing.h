/// Pieces that the popups over a stage put around their cards.
#pragma once

#include "widgets/kit/popup_card.h"

namespace shelfwise {

/// The player's coins, in the top left corner of the screen.
void AddPurse(ui::Card& card);
/// The player's lives with their countdown, in the top right corner.
void AddLives(ui::Card& card);
/// Sends a band of light across the main action now and then.
ui::KitButton& Shine(ui::KitButton& button);

}  // namespace shelfwise
