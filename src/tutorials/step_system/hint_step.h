/// A pointing hand that travels from one place to another, again and again.
#pragma once

#include "tutorials/step_system/animated_step.h"
#include "tutorials/step_system/tutorial_step_node.h"

namespace shelfwise {

class HintStep : public AnimatedStep {
 public:
  static constexpr const char* kTemplatePath = "TutorialSystem/Hand";

  HintStep& SetNodes(TutorialStepNode start, TutorialStepNode end) { return SetStartNode(start).SetEndNode(end); }
  HintStep& SetStartNode(TutorialStepNode node);
  HintStep& SetStartNode(Vec3 position, NodeType type) { return SetStartNode({position, type}); }
  HintStep& SetEndNode(TutorialStepNode node);
  HintStep& SetEndNode(Vec3 position, NodeType type) { return SetEndNode({position, type}); }
  HintStep& SetEase(Ease value);
  HintStep& SetEase(Curve value);
  HintStep& SetLoopType(LoopType type);
  HintStep& SetVelocity(float pixelsPerSecond);
  /// How long the hand stays hidden after each trip.
  HintStep& SetDelayLoop(float seconds);

 protected:
  SceneObject& CreateVisual() override;
  void DOAction() override;
  bool Pose(float seconds) override;

 private:
  TutorialStepNode startNode;
  TutorialStepNode endNode;
  LoopType loopType = LoopType::Restart;
  float velocity = 100;
  float delayLoop = 0;

  // The trip under way, fixed when it started.
  Vec2 from{0};
  Vec2 to{0};
  float travelSeconds = 0;
};

}  // namespace shelfwise
