/*
 * Holds the debug switch, the current stage and the log subscription in one shared state, which
 * the static methods use without an instance. A change of the switch is stored and then announced,
 * and the flag questions weigh it against the kind of build.
 */
#include "toolkit/debug/debug_manager.h"

#include "engine/player.h"
#include "engine/scene_object.h"
#include "toolkit/utils/common_functions.h"

namespace shelfwise {
namespace {

struct State {
  bool debugModeActive = false;
  Signal<bool> onDebugModeChange;
  Ref<DebugManager> instance;
  std::string currentStageName;
  int currentSeed = 0;
  Owner logListener;
};
const RunLocal<State> state;

}  // namespace

bool DebugManager::DebugModeActive() { return state->debugModeActive; }

void DebugManager::SetDebugModeActive(bool active) {
  // Stored before raising, so listeners that ask `IsDebugMode` already get the new answer.
  state->debugModeActive = active;
  state->onDebugModeChange.Raise(active);
}

Signal<bool>& DebugManager::OnDebugModeChange() { return state->onDebugModeChange; }

bool DebugManager::IsDebugMode() { return Player::IsDevelopmentBuild() && DebugModeActive(); }

bool DebugManager::CheckDebugFlag(DebugModeFlag flag) {
  // Handled apart because the bit test below would accept either of its two bits alone.
  if (flag == DebugModeFlag::DebugMode_DevBuild) return IsDebugMode();
  const auto has = [flag](DebugModeFlag bit) { return (static_cast<int>(flag) & static_cast<int>(bit)) != 0; };
  const DebugModeFlag build = Player::IsDevelopmentBuild() ? DebugModeFlag::DevBuild : DebugModeFlag::Release;
  // `Release | DebugMode`, 5, holds in a development build only while the switch is on. `NotSet`
  // has no bits and never holds.
  return has(build) || (has(DebugModeFlag::DebugMode) && DebugModeActive());
}

void DebugManager::SetCurrentGameDetail(std::string stageName, int seed) {
  state->currentStageName = std::move(stageName);
  state->currentSeed = seed;
}

std::string DebugManager::LogCurrentGameDetail() {
  return fmt::format("{}-{}", state->currentStageName, state->currentSeed);
}

void DebugManager::AddLogMessageListener() {
  // Drops the earlier subscription, so a repeated call does not double it.
  RemoveMessageListener();
  Log::OnMessage().Subscribe(&state->logListener,
                             [](LogType type, const std::string& line) { HandleLog(line, "", type); });
}

void DebugManager::RemoveMessageListener() { Log::OnMessage().Unsubscribe(&state->logListener); }

DebugManager* DebugManager::Instance() { return state->instance.Get(); }

void DebugManager::Awake() {
  if (state->instance) return Object().Destroy();
  state->instance = this;
  CommonFunctions::SetRootThenDontDestroy(Object());
}

}  // namespace shelfwise
