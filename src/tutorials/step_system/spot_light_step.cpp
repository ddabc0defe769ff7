/*
 * Shrinks a hole in a dark veil onto a target over a set time. The setters store values and return
 * the step for chaining; DOAction reads them to place the hole, and Pose then scales it for a
 * given moment. The veil belongs to the shared CanvasTutorial, so Reset has to hide it again.
 */
#include "tutorials/step_system/spot_light_step.h"

#include "engine/interface/rect_transform.h"
#include "engine/template.h"
#include "toolkit/utils/screen_utils.h"
#include "tutorials/step_system/canvas_tutorial.h"
#include "tutorials/step_system/tutorial_step_system.h"

namespace shelfwise {

SpotLightStep& SpotLightStep::SetTargetNode(TutorialStepNode node) {
  targetNode = node;
  return *this;
}

SpotLightStep& SpotLightStep::SetEase(Ease value) {
  ease = value;
  return *this;
}

SpotLightStep& SpotLightStep::SetEase(Curve value) {
  easeCurve = std::move(value);
  return *this;
}

SpotLightStep& SpotLightStep::SetDuration(float seconds) {
  duration = seconds;
  return *this;
}

SpotLightStep& SpotLightStep::SetSpotLightSize(float width, float height) {
  sizeDelta = {width, height};
  return *this;
}

SpotLightStep& SpotLightStep::SetAction(float startScale, float endScale) {
  start = startScale;
  end = endScale;
  return *this;
}

SceneObject& SpotLightStep::CreateVisual() {
  return Template::Load(kTemplatePath).Instantiate(TutorialStepSystem::GetCanvasTutorial().unMaskParent.Get());
}

void SpotLightStep::DOAction() {
  const Vec2 target = targetNode.GetNodePosition();  // First: when it fails, no veil may be left over the game.
  SceneObject& cutOut = *Visual();
  // The size is set in canvas units and multiplied by the screen's rate here, so a change to
  // sizeDelta shows only at the next DOAction.
  cutOut.GetOrAdd<RectTransform>().SetSizeDelta(sizeDelta * ScreenUtils::GetRateMutiply());
  TutorialStepSystem::GetCanvasTutorial().ShowUnMaskedBackground();
  cutOut.SetPosition({target, 0});
  cutOut.SetActive(true);
}

bool SpotLightStep::Pose(float seconds) {
  // At or past the duration progress is exactly 1, which also keeps a zero duration from dividing.
  // With SetAction(10, 1.2F) and 0.5 seconds, 0.25 gives 0.5, and a linear ease then gives a scale
  // of 5.6. The result turns false on the final pose.
  const float progress = seconds < duration ? seconds / duration : 1;
  Visual()->SetLocalScale(Vec3(glm::mix(start, end, Eased(progress))));
  return progress < 1;
}

void SpotLightStep::Reset() {
  AnimatedStep::Reset();
  TutorialStepSystem::GetCanvasTutorial().HideUnMaskedBackground();
}

}  // namespace shelfwise
