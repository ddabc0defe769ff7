/*
 * Gives the main thread the shared generator and other threads one of their own, so callers need
 * no lock. With no player, even the main thread gets its own.
 */
#include "toolkit/utils/thread_safe_random.h"

#include <chrono>
#include <thread>

#include "engine/player.h"

namespace shelfwise {
namespace {

std::uint32_t SeedForThisThread() {
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count();
  const auto thread = std::hash<std::thread::id>()(std::this_thread::get_id());
  return static_cast<std::uint32_t>(milliseconds) * 31 + static_cast<std::uint32_t>(thread);
}

}  // namespace

Random& ThreadSafeRandom::ThisThreadsRandom() {
  const Player* player = Player::Find();
  if (player && player->OnMainThread()) return Random::Shared();
  // Seeded on the thread's first call only; later calls continue the same sequence.
  thread_local Random local(SeedForThisThread());
  return local;
}

}  // namespace shelfwise
