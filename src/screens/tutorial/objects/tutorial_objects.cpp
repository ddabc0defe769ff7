/*
 * Both components project a world object through the main camera once, in `Start`, so they do not
 * follow a target or camera that moves later.
 */
#include "screens/tutorial/objects/tutorial_objects.h"

#include "engine/graphics/camera.h"
#include "engine/tween.h"
#include "toolkit/utils/screen_utils.h"

namespace shelfwise {
namespace {

constexpr float kHandSeconds = 1;

/// The screen point of `target`, at the depth of `piece`.
Vec3 Over(const SceneObject& target, const SceneObject& piece) {
  const Ref<Camera> camera = Camera::Main();
  return {Vec2(camera->WorldToScreenPoint(target.Position())), piece.Position().z};
}

}  // namespace

void HandObject::Start() {
  Object().SetPosition(Over(*startTargetTran, Object()));
  // The slide begins wherever the hand stands, so the line above must place it first; its end
  // point is fixed here too.
  tween::Move(Object(), Over(*endTargetTran, Object()), kHandSeconds).SetLoops(kLoopForever);
}

void UnMaskObject::Start() {
  rectTrans->SetSizeDelta(rectTrans->SizeDelta() * ScreenUtils::GetRateMutiply());
  Object().SetPosition(Over(*targetTrans, Object()));
}

}  // namespace shelfwise
