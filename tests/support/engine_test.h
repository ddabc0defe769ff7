/// The fixture for tests that need a run but none of the game: a bare `Player` with a font and pictures.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/player.h"
#include "engine/scene.h"
#include "tests/support/log_recorder.h"
#include "tests/support/temp_folder.h"

namespace shelfwise {

class EngineTest : public testing::Test {
 protected:
  EngineTest() { Restart(); }

  /// Ends the run and begins another.
  void Restart(bool development = false);
  void Frames(int count = 1);
  void Wait(double seconds);
  /// A new object in the active scene.
  static SceneObject& NewObject(std::string name = "Object") {
    return Scenes::Active().Root().AddChild(std::move(name));
  }

  TempFolder data;
  /// Searched before the shipped assets.
  TempFolder assets;
  LogRecorder log;
  std::optional<Player> player;
};

}  // namespace shelfwise
