/// Opens several popups one after another.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/callback.h"

namespace shelfwise {

/// A queue that is destroyed opens nothing more.
class PopupShowQueue : public Owner {
 public:
  /// Does its work, then calls what it is given to let the queue go on.
  using Step = std::function<void(Callback<>)>;

  PopupShowQueue() = default;
  PopupShowQueue(std::vector<Step> actionsQueue, Callback<> onComplete);

  std::vector<Step> ActionsQueue;
  Callback<> OnComplete;

  /// Also while the queue runs.
  void EnqueuePopup(std::string sceneName, std::any sceneData = {});
  /// Uses the steps up, then calls `OnComplete`: at once when there are none.
  void ExecuteQueue();
};

}  // namespace shelfwise
