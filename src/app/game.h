/// The whole game, wired: the window, the driver and the tests all run this.
#pragma once

#include <string>

#include "engine/player.h"
#include "host/storage/data_folder.h"

namespace shelfwise {

struct GameOptions {
  /// The shipped assets are searched after its folders.
  PlayerSettings player;
  /// Played by a person: sound is heard, and outside services answer from their own threads. Otherwise the run is
  /// silent and they answer from the frame clock.
  bool live = false;
  /// Empty opens none.
  std::string firstScene = "Main";
};

class Game {
 public:
  /// Raises one clear line when the data folder cannot be used. The first frame starts the game, so the host may still
  /// size the screen and provide its own `Device` before then.
  explicit Game(GameOptions options);

  Player& GetPlayer() { return player; }

 private:
  DataFolder dataFolder;
  Player player;
};

}  // namespace shelfwise
