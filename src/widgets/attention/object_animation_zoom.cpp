/*
 * Supplies the base with a single looping scale tween.
 */
#include "widgets/attention/object_animation_zoom.h"

#include "engine/scene_object.h"

namespace shelfwise {

void ObjectAnimationZoom::Initialized() { startScale = Object().LocalScale(); }

Tween ObjectAnimationZoom::GetTweenerAnimation() {
  // A beat takes two loops, out and back, so the even count ends at the start scale.
  return tween::Scale(Object(), startScale * zoomSetting.intensity, zoomSetting.duration)
      .SetLoops(2 * beats, LoopType::Yoyo);
}

void ObjectAnimationZoom::SetupStart() { Object().SetLocalScale(startScale); }

}  // namespace shelfwise
