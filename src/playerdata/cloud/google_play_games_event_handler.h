/// Reports the outcomes of the saved-games service to analytics.
#pragma once

#include "engine/ref.h"

namespace shelfwise {

class GooglePlayGamesEventHandler : public Owner {
 public:
  static GooglePlayGamesEventHandler& Instance();

  /// Nothing is reported before this is called.
  void Subscribe();
};

}  // namespace shelfwise
