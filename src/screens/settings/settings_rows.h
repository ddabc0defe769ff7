/// The switches and links that the settings popups of the home and gameplay screens share.
#pragma once

#include "widgets/kit/placement.h"

namespace shelfwise {

/// Adds to a card the switches for music, sound, vibration, hints and notifications, each stored and logged.
void AddSettingsToggles(ui::Node card);
/// Adds to a card a row of links to the privacy policy and the community page, and the privacy options where they
/// apply.
void AddSettingsLinks(ui::Node card);

}  // namespace shelfwise
