/*
 * Counts the enabled shields of the run, so that several may overlap and the last to go frees the
 * keys.
 */
#include "engine/key_shield.h"

#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<int> liveShields;

}  // namespace

bool KeyShield::AnyLive() { return *liveShields > 0; }
void KeyShield::OnEnable() { ++*liveShields; }
void KeyShield::OnDisable() { --*liveShields; }

}  // namespace shelfwise
