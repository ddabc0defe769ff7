/// Busy tokens: how drags, powerups and shelf animations say that the board is busy.
#pragma once

#include <memory>
#include <vector>

#include "engine/callback.h"

namespace shelfwise {

enum class ActionState { Idle, PickingUpItem, Waiting, ChoosingAnItem };

struct ActionThread;

class IThreadHandler : public Owner {
 public:
  virtual void OnFinishAction(const ActionThread& action) = 0;
};

struct ActionThread {
  Ref<IThreadHandler> Handler;
  ActionState State = ActionState::Waiting;

  void Finish() const {
    if (Handler) Handler->OnFinishAction(*this);
  }
};

/// Holds a token and finishes it when it goes, so that a task which is cancelled never leaves the board busy.
class ScopedAction {
 public:
  explicit ScopedAction(std::shared_ptr<ActionThread> action = nullptr) : action(std::move(action)) {}
  ScopedAction(ScopedAction&&) = default;
  ~ScopedAction() { Finish(); }

  /// Finishes it early.
  void Finish();

 private:
  std::shared_ptr<ActionThread> action;
};

/// The tokens of one kind that are running.
class ActionThreadHandler : public IThreadHandler {
 public:
  Callback<void(const ActionThread&)> OnActionAdded;
  /// Also called for a token that was never added.
  Callback<void(const ActionThread&)> OnActionFinished;

  void AddAction(const std::shared_ptr<ActionThread>& action);
  void OnFinishAction(const ActionThread& action) override;
  bool FinishedAllActions() const { return _currentActions.empty(); }

 private:
  std::vector<std::shared_ptr<ActionThread>> _currentActions;
};

}  // namespace shelfwise
