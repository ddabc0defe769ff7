/*
 * Keeps delayed work in a multimap sorted by due time and runs it either on a thread that sleeps
 * until the earliest entry or at the start of a frame. The mutex guards `pending` and `stopped`,
 * and is released while work runs, so that work may itself call `After`.
 */
#include "host/local/service_timer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/player.h"

namespace shelfwise {
namespace {

/// The thread looks up at least this often, so that an absurd delay cannot overflow the system's clock.
constexpr double kLongestSleep = 3600;

}  // namespace

ServiceTimer::ServiceTimer(bool threaded) : threaded(threaded) {
  Player& player = Player::Current();
  player.onQuit.Subscribe(this, &ServiceTimer::Stop);
  if (threaded) {
    thread = std::thread(&ServiceTimer::RunThread, this);
  } else {
    player.onFrameStart.Subscribe(this, &ServiceTimer::RunFrame);
  }
}

ServiceTimer::~ServiceTimer() { Stop(); }

void ServiceTimer::After(double seconds, std::function<void()> work) {
  const std::lock_guard lock(mutex);
  if (stopped) return;
  pending.emplace(Now() + seconds, std::move(work));
  changed.notify_one();
}

double ServiceTimer::Now() const {
  if (!threaded) return Clock::RealTime();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ServiceTimer::RunThread() {
  std::unique_lock lock(mutex);
  while (!stopped) {
    const double wait = pending.empty() ? kLongestSleep : pending.begin()->first - Now();
    if (wait > 0) {
      // New work or a stop ends this wait early, so the loop then looks at `stopped` and the
      // earliest entry afresh.
      changed.wait_for(lock, std::chrono::duration<double>(std::min(wait, kLongestSleep)));
      continue;
    }
    auto due = pending.extract(pending.begin());
    lock.unlock();
    Guarded(due.mapped());
    due = {};  // What it captured may ask for more work as it is destroyed.
    lock.lock();
  }
}

void ServiceTimer::RunFrame() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex);
    while (!pending.empty() && pending.begin()->first <= Now()) {
      due.push_back(std::move(pending.extract(pending.begin()).mapped()));
    }
  }
  // Work added from here waits for the next frame, even with no delay.
  for (const auto& work : due) Guarded(work);
}

void ServiceTimer::Stop() {
  {
    const std::lock_guard lock(mutex);
    stopped = true;
  }
  changed.notify_one();
  if (thread.joinable()) thread.join();
  // Cleared without the lock, because destroying what work captured may call `After`, which takes
  // the lock and returns at once on `stopped`.
  pending.clear();
}

}  // namespace shelfwise
