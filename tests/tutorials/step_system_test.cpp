/*
 * Runs the hint hand and the spotlight of the tutorial step system in simulated time and checks
 * where they are after each wait. Steps are made through TutorialStepSystem under an id, then
 * controlled either through the system by type and id or on the step itself. Expected positions
 * are worked out from path, speed, rest and ease. A killed step goes back for reuse, and the veil
 * behind a spotlight is shared through one canvas.
 */
#include "engine/graphics/camera.h"
#include "engine/interface/rect_transform.h"
#include "engine/screen.h"
#include "tests/support/engine_test.h"
#include "tutorials/step_system/canvas_tutorial.h"
#include "tutorials/step_system/hint_step.h"
#include "tutorials/step_system/spot_light_step.h"
#include "tutorials/step_system/tutorial_step_system.h"
#include "widgets/tutorial/step_system_templates.h"

namespace shelfwise {
namespace {

class StepSystemTest : public EngineTest {
 protected:
  StepSystemTest() {
    Screen::Resize(1080, 2340);
    RegisterStepSystemTemplates();
  }

  /// Crosses from x 100 to 300 in a second, then stays hidden for half of one.
  static HintStep& NewHand() {
    return TutorialStepSystem::Create<HintStep>("hand")
        ->SetNodes({{100, 50, 0}}, {{300, 50, 0}})
        .SetVelocity(200)
        .SetDelayLoop(0.5F);
  }
  static bool IsVeiled() { return TutorialStepSystem::GetCanvasTutorial().unMaskedBackground->ActiveSelf(); }

  // Member initialisers run before the constructor's body, so the camera exists before the screen
  // is resized. The spotlight needs it to turn a world point into a screen point.
  Camera& camera = NewObject().Add<Camera>();
};

TEST_F(StepSystemTest, TheHandTravelsRestsAndStartsOver) {
  const SceneObject& hand = *NewHand().Visual();
  TutorialStepSystem::Start<HintStep>("hand");
  // Half a second at 200 a second takes the hand from 100 to 200, and the paused 2 seconds must
  // add nothing. The next 0.75 bring the running time to 1.25, inside the hidden rest from 1 to
  // 1.5. Another 0.5 makes 1.75, a quarter second into the second pass, at 150.
  Wait(0.5);
  TutorialStepSystem::Pause<HintStep>("hand");
  Wait(2);
  EXPECT_NEAR(hand.Position().x, 200, 0.1);
  TutorialStepSystem::Play<HintStep>("hand");
  Wait(0.75);
  EXPECT_FALSE(hand.ActiveSelf());
  Wait(0.5);
  EXPECT_TRUE(hand.ActiveSelf());
  EXPECT_NEAR(hand.Position().x, 150, 0.1);

  TutorialStepSystem::StopAll<HintStep>();
  Frames();
  EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(StepSystemTest, AYoyoHandComesBackAlongItsEase) {
  HintStep& step = NewHand().SetLoopType(LoopType::Yoyo).SetEase(Ease::InQuad);
  step.Start();
  Wait(2.25);
  // InQuad squares the progress, so three quarters gives 0.5625 and x 212.5. Without the ease the
  // same progress would give 250.
  EXPECT_NEAR(step.Visual()->Position().x, 100 + 200 * 0.75 * 0.75, 0.1);
}

TEST_F(StepSystemTest, TheSpotlightClosesInOnAWorldPoint) {
  const Vec3 target{1, 2, 10};
  const auto step = TutorialStepSystem::Create<SpotLightStep>("spot");
  // The scale runs from 200 / 100 = 2 down to 1, while the rect itself is measured for the smaller
  // size.
  step->SetTargetNode(target, NodeType::WorldSpace).SetSpotLightSize(100, 200).Start();
  const SceneObject& cutOut = *step->Visual();
  EXPECT_EQ(cutOut.LocalScale().x, 2);
  EXPECT_NEAR(cutOut.Get<RectTransform>()->Size().x, 121.875, 0.01);
  // Compared in two dimensions, because the z of a screen point is its distance from the camera
  // and not a place on the screen.
  EXPECT_LT(glm::distance(Vec2(cutOut.Position()), Vec2(camera.WorldToScreenPoint(target))), 0.01F);
  Wait(1.5);
  EXPECT_EQ(cutOut.LocalScale().x, 1);
  EXPECT_TRUE(IsVeiled());
  step->Kill();
  EXPECT_FALSE(IsVeiled());
}

TEST_F(StepSystemTest, AnIdIsTakenUntilItsStepIsKilledAndReused) {
  HintStep& first = NewHand();
  // Create still returns a step for a taken id, so callers can chain on it, but that step will not
  // start. The clash shows as a warning and a false result.
  EXPECT_FALSE(TutorialStepSystem::Create<HintStep>("hand")->Start());
  EXPECT_TRUE(first.Kill());
  EXPECT_FALSE(first.Kill());
  EXPECT_EQ(log.warnings, (std::vector<std::string>{"hand exists!", " is kill!"}));

  const int objects = Scenes::ObjectCount();
  // A killed step is handed out again with its object, so the count stays the same and the old
  // reference now means the step called other. Code that keeps a reference after Kill may find
  // itself holding someone else's step.
  EXPECT_EQ(TutorialStepSystem::Create<HintStep>("other").get(), &first);
  EXPECT_EQ(Scenes::ObjectCount(), objects);
  EXPECT_TRUE(first.Start());
}

TEST_F(StepSystemTest, WithoutACameraASpotlightFailsAndLeavesNoVeil) {
  camera.SetEnabled(false);
  // Start must throw before the veil goes up or take it down again; otherwise the screen would
  // stay covered with no running step to uncover it.
  EXPECT_THROW(TutorialStepSystem::Create<SpotLightStep>("spot")->Start(), NullReferenceError);
  EXPECT_FALSE(IsVeiled());
}

}  // namespace
}  // namespace shelfwise
