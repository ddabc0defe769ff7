/// The fixture of every benchmark: the real game, played through the driver.
#pragma once

#include <functional>

#include "bench/measure.h"
#include "bench/report.h"
#include "tests/support/journey_test.h"

namespace shelfwise {

class GameBench : public JourneyTest {
 protected:
  static constexpr int kStageCount = 100;
  /// It has the most goods.
  static constexpr int kFullestStage = 100;

  /// Replaces the stage in play, and runs frames until the new board is built.
  void LoadStage(int number);
  /// Loads each stage in turn, and calls `visit` once its goods stand in their places.
  void VisitStages(int count, const std::function<void()>& visit);
  /// Picks up a good, and carries it round and round the board: `frame` runs each step of the finger.
  void CarryAGood(int steps, const std::function<void()>& frame);
};

}  // namespace shelfwise
