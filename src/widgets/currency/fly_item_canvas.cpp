/*
 * Provides the one canvas that flying coins share, built in the persistent scene when first asked
 * for. Its component claims the instance on waking, so later calls find it.
 */
#include "widgets/currency/fly_item_canvas.h"

#include "engine/graphics/camera.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "services/sole_instance.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/manager_object.h"
#include "widgets/kit/placement.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<FlyItemCanvas>> instance;

void Build(SceneObject& object) {
  object.Add<FlyItemCanvas>().canvas = ui::ScreenCanvas(object, FlyItemCanvas::kSortOrder);
}

}  // namespace

FlyItemCanvas& FlyItemCanvas::Instance() {
  if (!*instance) Template("FlyItemCanvas", Build).Instantiate(&Scenes::Persistent().Root());
  return **instance;
}

void FlyItemCanvas::Awake() { ClaimSoleInstance(*instance, *this); }

void FlyItemCanvas::Start() {
  // Takes the screens' camera, so that positions on both match. With no screen up, the canvas
  // keeps the camera it was built with.
  if (Manager::TopController()) canvas->camera = Manager::Object().UICamera();
}

}  // namespace shelfwise
