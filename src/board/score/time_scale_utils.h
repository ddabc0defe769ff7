/// Stops game time while a popup covers a stage that is still being played.
#pragma once

#include "engine/ref.h"

namespace shelfwise {

class GameSortManager;
struct GameEvent;

class TimeScaleUtils : public Owner {
 public:
  explicit TimeScaleUtils(GameSortManager& manager);

 private:
  static constexpr float _timeScale = 1;

  void OnGameEvent(const GameEvent& event) const;

  Ref<GameSortManager> _manager;
};

}  // namespace shelfwise
