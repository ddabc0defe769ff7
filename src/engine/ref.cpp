/*
 * Marks an owner dead and cancels its tasks; a repeated call does nothing.
 */
#include "engine/ref.h"

#include "engine/scheduler.h"

namespace shelfwise {

void Owner::Expire() {
  if (life->alive.exchange(false) && life->ownsTasks) detail::Scheduler::CancelOwnedBy(*life);
}

}  // namespace shelfwise
