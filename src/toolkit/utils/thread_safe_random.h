/// One random generator for each thread.
#pragma once

#include "engine/random.h"

namespace shelfwise {

class ThreadSafeRandom {
 public:
  /// On the main thread it is the run's generator, so that the same seed gives the same run.
  static Random& ThisThreadsRandom();
};

}  // namespace shelfwise
