/*
 * The setters store the settings and return the step for chaining. DOAction fixes the trip at each
 * start, and Pose works out the hand's place from the elapsed time alone. It never reports an end,
 * so the hand goes on until the step is stopped or killed.
 */
#include "tutorials/step_system/hint_step.h"

#include <algorithm>
#include <cmath>

#include "engine/template.h"
#include "tutorials/step_system/canvas_tutorial.h"
#include "tutorials/step_system/tutorial_step_system.h"

namespace shelfwise {

HintStep& HintStep::SetStartNode(TutorialStepNode node) {
  startNode = node;
  return *this;
}

HintStep& HintStep::SetEndNode(TutorialStepNode node) {
  endNode = node;
  return *this;
}

HintStep& HintStep::SetEase(Ease value) {
  ease = value;
  return *this;
}

HintStep& HintStep::SetEase(Curve value) {
  easeCurve = std::move(value);
  return *this;
}

HintStep& HintStep::SetLoopType(LoopType type) {
  loopType = type;
  return *this;
}

HintStep& HintStep::SetVelocity(float pixelsPerSecond) {
  velocity = pixelsPerSecond;
  return *this;
}

HintStep& HintStep::SetDelayLoop(float seconds) {
  delayLoop = std::max(seconds, 0.0F);
  return *this;
}

SceneObject& HintStep::CreateVisual() {
  return Template::Load(kTemplatePath).Instantiate(&TutorialStepSystem::GetCanvasTutorial().Object());
}

void HintStep::DOAction() {
  from = startNode.GetNodePosition();
  to = endNode.GetNodePosition();
  // 300 units at 100 a second take 3 seconds. A velocity of 0 or less gives no travel time, and
  // the hand rests at the start.
  travelSeconds = velocity > 0 ? glm::distance(from, to) / velocity : 0;
}

bool HintStep::Pose(float seconds) {
  const float loop = travelSeconds + delayLoop;
  float time = loop > 0 ? std::fmod(seconds, 2 * loop) : 0;
  // With 2 seconds of travel and 1 of delay, a loop is 3. At second 4, Yoyo gives 2, the far end
  // about to head back, and Restart gives 1, halfway there.
  if (time > loop) time = loopType == LoopType::Yoyo ? 2 * loop - time : time - loop;

  const float progress = travelSeconds > 0 ? std::min(time / travelSeconds, 1.0F) : 0;
  Visual()->SetPosition({glm::mix(from, to, Eased(progress)), 0});
  Visual()->SetActive(time <= travelSeconds);
  return true;
}

}  // namespace shelfwise
