/*
 * Keeps a step's life in two flags: a killed step refuses to start or to be killed again until
 * InitStep revives it.
 */
#include "tutorials/step_system/step_base.h"

#include "tutorials/step_system/step_debugger.h"

namespace shelfwise {

void StepBase::InitStep() {
  isKill = false;
  isInit = true;
}

bool StepBase::Start() { return !StepDebugger::DebuggerIsKill(*this) && isInit; }

bool StepBase::Kill() {
  if (StepDebugger::DebuggerIsKill(*this)) return false;
  isKill = true;
  isInit = false;
  // Frees the id, so that AppendStep can register another step under it.
  id.clear();
  return true;
}

}  // namespace shelfwise
