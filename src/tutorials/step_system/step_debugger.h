/// The warnings about misused steps.
#pragma once

#include "engine/log.h"
#include "tutorials/step_system/step.h"

namespace shelfwise {

class StepDebugger {
 public:
  /// Whether the step is killed; warns when it is.
  static bool DebuggerIsKill(const Step& step) {
    if (step.IsKill()) Log::Warning("{} is kill!", step.Id());
    return step.IsKill();
  }

  static void DebuggerHasStep(const Step& step) { Log::Warning("{} exists!", step.Id()); }
};

}  // namespace shelfwise
