#include "ads/formats/core/thread_dispatcher.h"

#include <deque>
#include <stdexcept>

#include "engine/player.h"
#include "engine/scene.h"

namespace shelfwise {
namespace {

struct State {
  Ref<ThreadDispatcher> instance;
  std::deque<std::function<void()>> actions;
  bool draining = false;
};
const RunLocal<State> state;

/// Marks the drain for as long as it lasts, however it ends.
struct Draining {
  Draining() { state->draining = true; }
  ~Draining() { state->draining = false; }
};

}  // namespace

ThreadDispatcher& ThreadDispatcher::Instance() {
  if (!state->instance) state->instance = Scenes::FindComponent<ThreadDispatcher>();
  if (!state->instance) {
    state->instance = Scenes::Persistent().Root().AddChild("ThreadDispatcher").Add<ThreadDispatcher>();
  }
  return *state->instance;
}

void ThreadDispatcher::ExecuteOnMainThread(std::function<void()> action) {
  if (!action) throw std::invalid_argument("action");
  const Player* player = Player::Find();
  if (!player) return;
  if (player->OnMainThread() && state->draining) return state->actions.push_back(std::move(action));
  // The player's queue holds the only lock. The main thread goes through it too, which keeps the order of posting.
  player->MainThread()->Post([action = std::move(action)] { state->actions.push_back(action); });
}

void ThreadDispatcher::Update() {
  const Draining draining;
  while (!state->actions.empty()) {
    const std::function<void()> action = std::move(state->actions.front());
    state->actions.pop_front();
    action();
  }
}

}  // namespace shelfwise
