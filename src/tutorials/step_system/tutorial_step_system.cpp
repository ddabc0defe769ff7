/*
 * Holds the shared state behind the registry's templates: the list of steps and the one overlay
 * they draw on. Steps stay in the list after a kill, which is what lets AppendStep find one to
 * reuse.
 */
#include "tutorials/step_system/tutorial_step_system.h"

#include "engine/graphics/camera.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "tutorials/step_system/canvas_tutorial.h"
#include "tutorials/step_system/step_debugger.h"

namespace shelfwise {
namespace {

struct State {
  std::vector<std::shared_ptr<Step>> steps;
  Ref<CanvasTutorial> overlay;
};
const RunLocal<State> state;

}  // namespace

std::vector<std::shared_ptr<Step>>& TutorialStepSystem::Steps() { return state->steps; }

// Looks among steps of every type, so a HintStep and a SpotLightStep cannot share an id.
bool TutorialStepSystem::HasStep(const Step& step) {
  if (!GetStep<Step>(step.Id())) return false;
  StepDebugger::DebuggerHasStep(step);
  return true;
}

// Not kept: each main screen may bring its own camera, and takes it away again.
Camera* TutorialStepSystem::CameraMain() { return Camera::Main(); }

CanvasTutorial& TutorialStepSystem::GetCanvasTutorial() {
  // Runs again whenever the reference is empty. The overlay goes under the persistent scene's
  // root, not under the scene that asked for it.
  if (!state->overlay) {
    const Template overlay = Template::Load(CanvasTutorial::kTemplatePath);
    state->overlay = overlay.Instantiate<CanvasTutorial>(&Scenes::Persistent().Root());
  }
  return *state->overlay;
}

}  // namespace shelfwise
