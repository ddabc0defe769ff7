/*
 * Registers a spotlight and a hand under fixed ids, then drives both through the registry without
 * keeping pointers to them. The targets' positions are read once, in StartSteps, so a restart does
 * not follow a target that has moved.
 */
#include "tutorials/step_system/step_system_demo.h"

#include "tutorials/step_system/hint_step.h"
#include "tutorials/step_system/spot_light_step.h"
#include "tutorials/step_system/tutorial_step_system.h"

namespace shelfwise {
namespace {

constexpr const char* kSpotLightId = "Abcd";
constexpr const char* kHandId = "Abcd1";

}  // namespace

void StepSystemDemo::StartSteps() {
  const TutorialStepNode first{firstTarget->Position(), NodeType::WorldSpace};
  const TutorialStepNode second{secondTarget->Position(), NodeType::WorldSpace};
  // While the ids are taken, Create answers unregistered steps, and RestartSteps starts the
  // earlier ones with their old settings.
  TutorialStepSystem::Create<SpotLightStep>(kSpotLightId)
      ->SetTargetNode(first)
      .SetDuration(0.5F)
      .SetSpotLightSize(100, 100)
      .SetAction(10, 1.2F);
  TutorialStepSystem::Create<HintStep>(kHandId)->SetNodes(first, second).SetEase(Ease::Linear).SetVelocity(500);
  RestartSteps();
}

void StepSystemDemo::RestartSteps() {
  TutorialStepSystem::Start<SpotLightStep>(kSpotLightId);
  TutorialStepSystem::Start<HintStep>(kHandId);
}

// Step is the base type, so this reaches every registered step, not just the demo's two.
void StepSystemDemo::StopAll() { TutorialStepSystem::StopAll<Step>(); }
void StepSystemDemo::KillAll() { TutorialStepSystem::KillAll<Step>(); }

}  // namespace shelfwise
