/// One lane of a timeline, whose clips each show or hide an animation.
#pragma once

#include <vector>

#include "toolkit/animation/simple_anim_base.h"

namespace shelfwise {

/// A clip: at `start` it plays its target, stretched to `duration`.
struct SimpleAnimPlayableAsset {
  enum class AnimTypeEnum { Default, Show, Hide };

  float start = 0;
  float duration = SimpleAnimBase::kDefaultDuration;
  AnimTypeEnum AnimType = AnimTypeEnum::Show;
  /// Left empty, it is the track's binding.
  Ref<SimpleAnimBase> SimpleAnim;
};

struct SimpleAnimTrack {
  Ref<Component> binding;
  std::vector<SimpleAnimPlayableAsset> clips;
};

/// A clip while its timeline plays.
class SimpleAnimPlayableBehaviour {
 public:
  SimpleAnimPlayableBehaviour(SimpleAnimPlayableAsset clip, Ref<Component> binding)
      : clip(std::move(clip)), binding(std::move(binding)) {}

  /// Plays the target on the first frame at or after the clip's start, even when a long frame jumped the whole clip.
  void ProcessFrame(float time);
  float End() const { return clip.start + clip.duration; }

 private:
  SimpleAnimPlayableAsset clip;
  Ref<Component> binding;
  bool firstFramePassed = false;
};

}  // namespace shelfwise
