/*
 * Builds the testers' screens in code and registers each builder under its scene name, by which
 * the debug menu opens the bench and the save test. The bench has one root that carries its
 * controller, the step demo and the frame rate setter, with the camera, the targets and the
 * spawned copies as children. Its readings go on the screen's own canvas and its buttons on a
 * second, higher one, so that they can still be pressed while a step has the spotlight up.
 */
#include "screens/debug/tester_screens.h"

#include "board/board_templates.h"
#include "content/asset_load_wrapper.h"
#include "engine/graphics/camera.h"
#include "engine/player.h"
#include "engine/scene.h"
#include "screens/debug/load_makers.h"
#include "screens/debug/test_bench_controller.h"
#include "screens/debug/test_google_save_controller.h"
#include "screens/viewer/game_edit_controller.h"
#include "screens/viewer/game_edit_scene.h"
#include "toolkit/debug/fps_counter.h"
#include "tutorials/step_system/step_system_demo.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// Above the spotlight's veil, which takes every touch.
constexpr int kBenchControlsSortOrder = 820;
// The four step buttons with gaps of 16 take 4 × 240 + 3 × 16 = 1008 across.
constexpr Vec2 kBenchButtonSize{240, 120};
// Copies add up: three taps leave 300, and no button on the bench removes them, as "Hide/show"
// just switches them off and on.
constexpr int kCopiesPerTap = 100;

/// The middle of the good is the object's origin.
void AddGood(SceneObject& object, std::string_view id) {
  SceneObject& base = object.AddChild("Base");
  base.SetLocalPosition({0, -0.3F, 0});
  // Without a mesh the object keeps an empty base, so a target still has its position and a copy
  // still adds to the object count.
  if (const Mesh* mesh = AssetLoadWrapper::LoadMesh(id)) BuildGoodsModel(base, *mesh);
}

SceneObject& AddTarget(SceneObject& root, std::string_view id, Vec3 position) {
  SceneObject& target = root.AddChild("Target");
  target.SetLocalPosition(position);
  AddGood(target, id);
  return target;
}

Camera& AddBenchCamera(SceneObject& root) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.Object().SetLocalPosition({0, 0, -20});
  // Without perspective, the depth of a copy decides what it covers but not how large it looks.
  camera.orthographic = true;
  camera.backgroundColor = ui::ColorsOf(Tone::Blue).top;
  return camera;
}

ui::ButtonOptions BenchButton(const char* name, const char* label, Tone tone) {
  return {.name = name, .label = label, .tone = tone, .size = kBenchButtonSize};
}

void AddStepControls(SceneObject& root, ui::Node row) {
  auto& demo = root.Add<StepSystemDemo>();
  // At a depth of -3 the targets stand nearer to the camera, at -20, than the copies, whose
  // origins are spread from -2 to 2.
  demo.firstTarget = AddTarget(root, "apple", {-1.2F, 1.2F, -3});
  demo.secondTarget = AddTarget(root, "duck", {1.2F, -0.6F, -3});
  // Starting makes the steps, and an id can be in use only once.
  ui::Button(row, BenchButton("StartSteps", "Start", Tone::Violet), demo, [&demo] {
    demo.KillAll();
    demo.StartSteps();
  });
  // Unlike "Start", these three go straight to the demo's methods, with no `KillAll` put before
  // them here.
  ui::Button(row, BenchButton("RestartSteps", "Restart", Tone::Violet), demo, &StepSystemDemo::RestartSteps);
  ui::Button(row, BenchButton("StopAll", "Stop", Tone::Violet), demo, &StepSystemDemo::StopAll);
  ui::Button(row, BenchButton("KillAll", "Kill", Tone::Violet), demo, &StepSystemDemo::KillAll);
}

void AddLoadControls(SceneObject& root, ui::Node row) {
  root.Add<FrameRateSetter>();
  // The spawner and the switch sit on this one object and the copies become its children, so a
  // single flip hides or shows them together. The buttons are in `row`, outside it, and stay in
  // reach while it is off.
  SceneObject& copies = root.AddChild("Copies");
  auto& spawner = copies.Add<ObjectSpawner>();
  spawner.copied = Template("Good", [](SceneObject& object) { AddGood(object, "teapot"); });
  // Half sizes: the copies fill a box of 4.8 by 5.2 by 4 about the origin.
  spawner.extents = {2.4F, 2.6F, 2};
  ui::Button(row, BenchButton("Spawn", "Spawn", Tone::Orange), spawner, [&spawner] { spawner.Spawn(kCopiesPerTap); });
  ui::Button(row, BenchButton("Flip", "Hide/show", Tone::Orange), copies.Add<ActiveSwitch>(), &ActiveSwitch::Flip);
}

void AddReadings(ui::Node safeArea) {
  auto& column = ui::Column(safeArea, {.spacing = 6, .at = {ui::kTop, {0, -60}}});
  ui::Label(column, "Test bench", ui::TextStyle::Title);
  // The labels start empty, and the components on the column write the readings into them.
  column.Object().Add<ObjectCounter>().label = ui::Label(column, "");
  column.Object().Add<FPSCounter>().fps = ui::Label(column, "");
}

void BuildTestBench(Scene& scene) {
  SceneObject& root = scene.Root();
  auto& screen = root.Add<TestBenchController>();
  screen.camera = AddBenchCamera(root);
  screen.SetCanvas(ui::ScreenCanvas(screen));
  AddReadings(ui::SafeArea(*screen.GetCanvas()));

  // The controls get a canvas of their own at 820, above the veil. They start 20 above the height
  // reserved for the banner at the bottom edge.
  auto& controls = ui::Column(ui::SafeArea(ui::ScreenCanvas(screen, kBenchControlsSortOrder)),
                              {.at = {ui::kBottom, {0, ui::kBannerHeight + 20}}});
  AddStepControls(root, ui::Row(controls, {.spacing = 16}));
  auto& lastRow = ui::Row(controls, {.spacing = 16});
  AddLoadControls(root, lastRow);
  // Takes the same way out as the back key: the call is virtual and ends in
  // `TestBenchController::OnKeyBack`.
  ui::Button(lastRow, BenchButton("OnKeyBack", "Home", Tone::Green), screen, &Controller::OnKeyBack);
}

void BuildTestGoogleSave(Scene& scene) {
  auto& screen = scene.Root().Add<TestGoogleSaveController>();
  auto& card = ui::PopupCard(screen, {.title = "Save test", .close = "Close"});
  ui::Label(card, "These do nothing until a developer fills them in.", ui::TextStyle::Body);
  ui::Button(card, {.name = "Init", .label = "Init", .tone = Tone::Blue}, screen, &TestGoogleSaveController::Init);
  ui::Button(card, {.name = "Load", .label = "Load", .tone = Tone::Blue}, screen, &TestGoogleSaveController::Load);
  ui::Button(card, {.name = "Save", .label = "Save", .tone = Tone::Blue}, screen, &TestGoogleSaveController::Save);
}

}  // namespace

void RegisterTesterScreens() {
  // The debug menu, whose entries open the bench and the save test, is left out by the same check,
  // so a release build has no such button to an unregistered scene.
  if (!Player::IsDevelopmentBuild()) return;
  Scenes::Register(GameEditController::GAMEEDIT_SCENE_NAME, BuildGameEdit);
  Scenes::Register(TestBenchController::kSceneName, BuildTestBench);
  Scenes::Register(TestGoogleSaveController::kSceneName, BuildTestGoogleSave);
}

}  // namespace shelfwise
