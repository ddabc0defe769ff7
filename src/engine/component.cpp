/*
 * Derives a component's state from its switches and its object's, and makes the matching calls.
 * `Refresh` compares the wanted state with the current one, so repeating it without a change calls
 * no hook twice.
 */
#include "engine/component.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace shelfwise {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Refresh();
}

void Component::Refresh() {
  const auto objectRuns = [this] { return !ending && object->ActiveInHierarchy() && !object->IsBeingBuilt(); };
  if (!awake && objectRuns()) {
    awake = true;
    Guarded([this] { Awake(); });
  }

  // Asked afresh, since `Awake` may have switched something off.
  const bool shouldLive = awake && enabled && objectRuns();
  if (live != shouldLive) {
    // Set before the hooks, so that a nested `Refresh` sees the new state.
    live = shouldLive;
    if (live && !started) detail::World::Get().QueueStart(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
  }
  if (!object->ActiveInHierarchy()) StopAllRoutines();
}

TaskHandle Component::StartRoutine(TaskHandle task) {
  if (!object->ActiveInHierarchy()) {
    task.Cancel();
    return task;
  }
  std::erase_if(routines, [](const TaskHandle& routine) { return !routine.IsRunning(); });
  routines.push_back(task);
  return task;
}

void Component::StopAllRoutines() {
  // The list is emptied first, so a routine that reaches back here while being cancelled cannot
  // disturb the loop.
  for (const TaskHandle& routine : std::exchange(routines, {})) routine.Cancel();
}

void Component::DestroyComponent() { detail::World::Get().QueueDestroy(*this); }

}  // namespace shelfwise
