/*
 * Takes a screen through its life and reports each step to `Manager`. Waking registers the screen,
 * and `Manager` then calls back to set up its canvases and shield and to show it. The end of the
 * show or hide animation leads to `Manager::OnShown` or `Manager::OnHidden`; without an animation
 * that happens at once.
 */
#include "toolkit/screen_stack/controller.h"

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/manager_object.h"

namespace shelfwise {
namespace {

/// How far the dimming reaches past the screen, so that rounding leaves no bright edge.
constexpr float kShieldMargin = 2;

}  // namespace

void Controller::Awake() {
  FindSceneAnimation();  // Release builds run no authoring check, and must behave the same.
  // Has to precede `Register`, which calls `OnActive` before it returns, and that may already use
  // the children.
  Object().WakeChildren();
  Manager::Register(*this);
}

void Controller::OnValidate() {
  if (FindSceneAnimation()) {
    Log::Info("Auto assign SceneAnimation '{}' to '{}'", sceneAnimation->Object().Name(), Object().Name());
  }
  if (deprecatedCanvas) {
    Log::Error("{}: Field 'Canvas' has been deprecated. Set reference to scene's canvas in 'Canvases' instead.",
               SceneName());
  }
}

bool Controller::FindSceneAnimation() {
  if (sceneAnimation) return false;
  for (SceneAnimation* animation : Object().GetAllInChildren<SceneAnimation>()) {
    // The shield's animation can lie among the children too, and must not be taken for the
    // screen's own.
    if (animation == customShield.Get()) continue;
    sceneAnimation = animation;
    return true;
  }
  return false;
}

void Controller::Show() {
  const Callback<> onEnd{this, [this] { Manager::OnShown(*this); }};
  sceneAnimation ? sceneAnimation->Show(onEnd) : onEnd();
}

void Controller::Hide() {
  const Callback<> onEnd{this, [this] { Manager::OnHidden(*this); }};
  sceneAnimation ? sceneAnimation->Hide(onEnd) : onEnd();
  // Nothing waits for the shield: the end of the screen's own animation alone reports the hide.
  if (customShield) customShield->Hide(nullptr);
}

void Controller::OnKeyBack() { Manager::Close(this); }

Canvas* Controller::GetCanvas() const { return canvases.empty() ? nullptr : canvases.front().Get(); }

void Controller::SetCanvas(Canvas& canvas) {
  if (canvases.empty()) canvases.emplace_back();
  canvases.front() = canvas;
}

void Controller::SetupCanvas(int sortingOrder) {
  if (canvases.empty()) {
    for (Canvas* canvas : Object().GetAllInChildren<Canvas>()) canvases.emplace_back(canvas);
  }
  for (const auto& canvas : canvases) {
    // A canvas that already has a camera is left wholly as it is, sort order included.
    if (!canvas || canvas->camera) continue;
    // Zero counts as not set. Any other order is kept, whatever the stack would assign.
    if (canvas->SortOrder() == 0) canvas->SetSortOrder(sortingOrder);
    canvas->camera = Manager::Object().UICamera();
  }
}

void Controller::CreateShield() {
  const Canvas* canvas = GetCanvas();
  // Relies on `SetupCanvas` having run, since that fills `canvases` and may set the order tested
  // here. An order below 1 gets no dimming.
  if (!canvas || canvas->SortOrder() < 1) return;
  if (customShield) return customShield->Show(nullptr);

  canvas->Object().BuildChild("Shield", [](SceneObject& shield) {
    shield.SetSiblingIndex(0);
    Image& image = shield.Add<Image>();
    image.SetTint(Manager::ShieldColor());
    image.Transform().Stretch(Insets::All(-kShieldMargin));
  });
}

}  // namespace shelfwise
