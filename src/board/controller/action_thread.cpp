/*
 * Tracks which tokens are running and tells the owner at each start and finish. A `ScopedAction`
 * ends its token through the token's handler.
 */
#include "board/controller/action_thread.h"

#include <algorithm>

namespace shelfwise {

void ScopedAction::Finish() {
  // Emptied first, so a second call or the destructor finds nothing. `held` keeps the token alive
  // until the handler is done with it.
  if (const auto held = std::exchange(action, nullptr)) held->Finish();
}

void ActionThreadHandler::AddAction(const std::shared_ptr<ActionThread>& action) {
  // A token added twice is listed once, yet the callback runs both times.
  if (std::find(_currentActions.begin(), _currentActions.end(), action) == _currentActions.end()) {
    _currentActions.push_back(action);
  }
  OnActionAdded(*action);
}

void ActionThreadHandler::OnFinishAction(const ActionThread& action) {
  std::erase_if(_currentActions, [&](const auto& running) { return running.get() == &action; });
  OnActionFinished(action);
}

}  // namespace shelfwise
