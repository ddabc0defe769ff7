/// The local service's picker: a plain card that lists the saved games.
#pragma once

#include "host/local/saved_game_folder.h"
#include "platform/saved_games.h"

namespace shelfwise {

/// Covers the game until the player picks one or closes the card.
void ShowSavedGamePicker(const SavedGameFolder& folder, const SavedGamePickerOptions& options,
                         const SavedGames::PickerCallback& done);

}  // namespace shelfwise
