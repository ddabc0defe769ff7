/*
 * Starts, steps and ends a run, and holds the table of its run-local values. The constructor marks
 * its thread as the main one, and lookups in the table are refused on other threads. A frame goes
 * from loads and queued calls through input to updates, coroutines and tweens, then destruction
 * and layout. The destructor takes these down while the table still works, and empties it last.
 */
#include "engine/player.h"

#include <utility>

#include "engine/input.h"
#include "engine/interface/interface_system.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace shelfwise {
namespace {

std::atomic<Player*> current = nullptr;
thread_local bool isMainThread = false;

}  // namespace

void* detail::FindRunLocal(std::size_t& slot) {
  static std::size_t lastSlot = 0;
  if (!isMainThread) throw std::logic_error("Game state is reached outside a run or from another thread");
  // Slot 0 means not numbered yet. Numbers start at 1 and stay with the caller for later runs,
  // where the value is null until it is made again.
  if (slot == 0) slot = ++lastSlot;
  const auto& values = current.load(std::memory_order_relaxed)->runLocals;
  return slot < values.size() ? values[slot] : nullptr;
}

void detail::KeepRunLocal(std::size_t slot, void* value, void (*destroy)(void*)) {
  Player& player = Player::Current();
  if (player.runLocals.size() <= slot) player.runLocals.resize(slot + 1);
  player.runLocals[slot] = value;
  player.madeOrder.push_back({slot, destroy});
}

Player::Player(PlayerSettings settings) : settings(std::move(settings)) {
  if (current) throw std::logic_error("A run is already under way in this process");
  current = this;
  isMainThread = true;
}

Player::~Player() {
  quitting = true;
  detail::World::AnnounceQuit();
  onQuit.Raise();
  Scenes::UnloadAll(true);
  detail::Scheduler::CancelAll();
  Scenes::UnloadAll(true);  // A last callback may have called a service back into being.
  Preferences::Save();

  // Newest first, since a value may use those made before it. Each entry is popped before its
  // value is destroyed, so that one made meanwhile is caught by a later pass.
  while (!madeOrder.empty()) {
    const Kept last = madeOrder.back();
    madeOrder.pop_back();
    last.destroy(runLocals[last.slot]);
    runLocals[last.slot] = nullptr;
  }
  isMainThread = false;
  current = nullptr;
}

Player* Player::Find() { return current; }

Player& Player::Current() {
  if (Player* player = current) return *player;
  throw std::logic_error("No run is under way");
}

bool Player::OnMainThread() const { return isMainThread; }

void Player::Frame(double realSeconds) {
  if (paused) return Clock::PassInBackground(realSeconds);

  detail::World& world = detail::World::Get();
  Clock::BeginFrame(realSeconds);
  Scenes::RunLoads();
  onFrameStart.Raise();
  mainThreadQueue->Run();

  Input::BeginFrame();
  RouteInterfaceInput();
  Input::RaiseFingerEvents();

  while (Clock::TakeFixedStep()) world.RunFixedUpdates();
  world.RunStarts();
  world.RunUpdates();
  detail::Scheduler::Run();
  detail::AdvanceTweens();
  detail::Scheduler::RunAfterTweens();
  world.RunDestruction();
  LayOutInterface();
}

void Player::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  if (paused) Input::CancelFingers();
  detail::World::AnnouncePause(paused);
  onPause.Raise(paused);
  // Comes after the listeners, so that what they change on a pause is stored too.
  if (paused) Preferences::Save();
}

void Player::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  if (!focused) Input::CancelFingers();
  detail::World::AnnounceFocus(focused);
  onFocus.Raise(focused);
}

}  // namespace shelfwise
