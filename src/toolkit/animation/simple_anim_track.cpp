/*
 * Fires a clip's show or hide once, driven by the time given for each frame.
 */
#include "toolkit/animation/simple_anim_track.h"

namespace shelfwise {

void SimpleAnimPlayableBehaviour::ProcessFrame(float time) {
  if (firstFramePassed || time < clip.start) return;
  SimpleAnimBase* target = clip.SimpleAnim ? clip.SimpleAnim.Get() : dynamic_cast<SimpleAnimBase*>(binding.Get());
  if (!target) return;
  // Set only when a target was found, so a clip without one tries again on later frames.
  firstFramePassed = true;
  target->SetTimeDuration(clip.duration);
  clip.AnimType == SimpleAnimPlayableAsset::AnimTypeEnum::Hide ? target->Hide() : target->Show();
}

}  // namespace shelfwise
