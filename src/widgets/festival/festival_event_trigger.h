/// Raises the events of the festival that the remote configuration names, when it starts.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

enum class FestivalType { Normal = 0, Halloween = 1 };

class FestivalEventTrigger : public Component {
 public:
  struct FestivalAction {
    FestivalType TargetFestival = FestivalType::Normal;
    Signal<> OnFestival;
  };

  std::vector<FestivalAction> _festivalActions;

  static FestivalType GetCurrentFestival();

 protected:
  void Start() override;
};

}  // namespace shelfwise
