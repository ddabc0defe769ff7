/*
 * Plays particle effects from small JSON recipes and checks how many particles live at a given
 * time, when an effect counts as finished, and where its quads are drawn. Playing writes the
 * recipe, adds an emitter and starts it; the tests then let time pass with Wait.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/interface/canvas.h"
#include "engine/interface/canvas_particles.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

class ParticleTest : public EngineTest {
 protected:
  // The recipe is written before the emitter that names it is added. The default argument is
  // evaluated at each call, so each effect without a given object gets a new one.
  ParticleEmitter& Playing(std::string_view recipe, SceneObject& object = NewObject()) {
    assets.Write("effect.json", recipe);
    auto& emitter = object.Add<ParticleEmitter>("effect");
    emitter.Play();
    return emitter;
  }
};

TEST_F(ParticleTest, AnEffectPlaysUntilItsLastParticleIsGone) {
  ParticleEmitter& emitter = Playing(R"({"layers": [{"burst": 5, "lifetime": 0.2},
                                                    {"delay": 0.5, "rate": 10, "duration": 0.55, "lifetime": 1}]})");
  EXPECT_EQ(emitter.Particles().Count(), 5);
  Wait(0.4);
  EXPECT_EQ(emitter.Particles().Count(), 0);
  EXPECT_TRUE(emitter.IsPlaying()) << "a layer is still to come";
  Wait(1);
  // At 1.4 seconds the second layer has released 10 * 0.55, or 5 whole particles. The first was
  // born no earlier than 0.5 and lives for 1 second, so none has gone yet.
  EXPECT_EQ(emitter.Particles().Count(), 5);
  Wait(emitter.Duration() - 1.4);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleTest, ALoopFlowsUntilStoppedOnItsOwnClock) {
  ParticleEmitter& emitter = Playing(R"({"loop": true, "layers": [{"rate": 20, "lifetime": 0.5}]})");
  Clock::SetTimeScale(0);
  Wait(1);
  EXPECT_EQ(emitter.Particles().Count(), 0);
  emitter.realTime = true;
  Wait(2);
  // In a steady flow, 20 particles a second living 0.5 seconds each make 10.
  EXPECT_NEAR(emitter.Particles().Count(), 10, 1);
  emitter.Stop();
  // Stop ends the flow, but the particles already out live on for up to 0.5 seconds.
  EXPECT_TRUE(emitter.IsPlaying());
  Wait(0.6);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleTest, ParticlesFlyFallAndFadeOnACanvas) {
  NewObject().Add<Camera>().orthographic = true;
  SceneObject& object = NewObject().Add<Canvas>().Object().AddChild();
  object.Add<CanvasParticles>();
  Playing(R"({"layers": [{"burst": 1, "lifetime": 2, "direction": 0, "speed": 200, "gravity": 400, "size": 20,
                          "colorOverLife": ["#ffffff", "#ffffff00"]}]})",
          object);
  Wait(1);
  DrawList list;
  FillDrawList(list);

  EXPECT_TRUE(list.worldQuads.vertices.empty());
  const std::vector<QuadVertex>& corners = list.screenQuads.vertices;
  ASSERT_EQ(corners.size(), 4);
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. After 1 second it
  // has moved 200 sideways and fallen 400 / 2 = 200.
  const Vec3 center = object.ToLocal((corners[0].position + corners[2].position) / 2.0F);
  EXPECT_NEAR(center.x, 200, 5);
  EXPECT_NEAR(center.y, -200, 10);
  // Alpha is in the top byte, and halfway through the lifetime it has dropped from 255 to about
  // 128.
  EXPECT_NEAR(corners[0].color >> 24, 128, 3);
}

}  // namespace
}  // namespace shelfwise
