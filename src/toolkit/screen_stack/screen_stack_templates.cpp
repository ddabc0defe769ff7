#include "toolkit/screen_stack/screen_stack_templates.h"

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "engine/template.h"
#include "toolkit/screen_stack/manager_object.h"
#include "toolkit/screen_stack/scene_transition_shield.h"

namespace shelfwise {
namespace {

constexpr int kBackgroundCameraPriority = -100;

/// A clear image over the whole screen, inactive until it is needed.
SceneObject& AddCover(SceneObject& canvas, std::string name) {
  SceneObject& cover = canvas.AddChild(std::move(name));
  Image& image = cover.Add<Image>();
  image.SetTint(kClear);
  image.Transform().Stretch();
  cover.SetActive(false);
  return cover;
}

void BuildManagerObject(SceneObject& root) {
  auto& manager = root.Add<ManagerObject>();

  manager.backgroundCamera = root.AddChild("BackgroundCamera");
  manager.backgroundCamera->Add<Camera>().priority = kBackgroundCameraPriority;
  manager.uiCamera = root.AddChild("UICamera").Add<Camera>();
  manager.uiCamera->SetEnabled(false);  // It only marks canvases as the stack's; the world is never seen through it.

  SceneObject& canvas = root.AddChild("Shields");
  canvas.Add<Canvas>().SetSortOrder(kScreenShieldSortOrder);
  manager.inputShield = AddCover(canvas, "InputShield");
  manager.sceneTransitionShield = AddCover(canvas, "Fade").Add<SceneTransitionShield>();
}

}  // namespace

void RegisterScreenStackTemplates() {
  Template::Register(kManagerObjectPath, BuildManagerObject);
  // The engine delivers touches by itself; this is the place for whatever another input device would need.
  Template::Register(kPersistentEventSystemPath, [](SceneObject&) {});
}

}  // namespace shelfwise
