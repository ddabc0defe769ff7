/// A hole in a dark veil that closes in on a target, once.
#pragma once

#include "tutorials/step_system/animated_step.h"
#include "tutorials/step_system/tutorial_step_node.h"

namespace shelfwise {

class SpotLightStep : public AnimatedStep {
 public:
  static constexpr const char* kTemplatePath = "TutorialSystem/UnMask";

  SpotLightStep& SetTargetNode(TutorialStepNode node);
  SpotLightStep& SetTargetNode(Vec3 position, NodeType type) { return SetTargetNode({position, type}); }
  SpotLightStep& SetEase(Ease value);
  SpotLightStep& SetEase(Curve value);
  SpotLightStep& SetDuration(float seconds);
  /// In canvas units on a 9:16 screen; it grows with a taller one.
  SpotLightStep& SetSpotLightSize(float width, float height);
  SpotLightStep& SetAction(float startScale, float endScale);

 protected:
  SceneObject& CreateVisual() override;
  void DOAction() override;
  bool Pose(float seconds) override;
  void Reset() override;

 private:
  TutorialStepNode targetNode;
  Vec2 sizeDelta{0};
  float start = 2;
  float end = 1;
  float duration = 1;
};

}  // namespace shelfwise
