/// A step's life from initialised to killed, with nothing to show.
#pragma once

#include "tutorials/step_system/step.h"

namespace shelfwise {

class StepBase : public Step {
 public:
  void InitStep() override;
  bool Start() override;
  void Stop() override {}
  void Play() override {}
  void Pause() override {}
  bool Kill() override;
};

}  // namespace shelfwise
