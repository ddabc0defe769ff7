/*
 * InitStep makes the visual once, hidden; Start then prepares it and runs a task that poses it
 * each frame until Pose returns false. Stop and Kill end the task through Reset.
 */
#include "tutorials/step_system/animated_step.h"

#include "engine/clock.h"
#include "tutorials/step_system/step_debugger.h"

namespace shelfwise {

void AnimatedStep::InitStep() {
  StepBase::InitStep();
  if (!visual) visual = CreateVisual();
  visual->SetActive(false);
}

bool AnimatedStep::Start() {
  if (!StepBase::Start()) return false;
  // Cancels a run still under way, so that two never pose the same visual.
  Reset();
  DOAction();
  sequence = Animate();
  return true;
}

Task<> AnimatedStep::Animate() {
  paused = false;
  float seconds = 0;
  while (Pose(seconds)) {
    co_await NextFrame();
    // A pause only holds the time still; Pose is still called each frame with the same value.
    if (!paused) seconds += Clock::Delta();
  }
}

void AnimatedStep::Stop() {
  if (!StepDebugger::DebuggerIsKill(*this)) Reset();
}

void AnimatedStep::SetPaused(bool value) {
  if (!StepDebugger::DebuggerIsKill(*this)) paused = value;
}

bool AnimatedStep::Kill() {
  if (!StepBase::Kill()) return false;
  Reset();
  return true;
}

void AnimatedStep::Reset() {
  sequence.Cancel();
  if (visual) visual->SetActive(false);
}

float AnimatedStep::Eased(float progress) const {
  if (ease) return Evaluate(*ease, progress);
  return easeCurve ? easeCurve->Evaluate(progress) : progress;
}

}  // namespace shelfwise
