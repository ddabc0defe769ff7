/*
 * Runs an attention animation that a derived class describes. The start pose is stored once,
 * before the first play, and is put back before each play and on disabling, so an interrupted
 * animation leaves no trace in the next.
 */
#include "widgets/attention/object_animation_base.h"

#include <utility>

namespace shelfwise {

void ObjectAnimationBase::Play() {
  EnsureInitialized();
  sequence.Kill();
  SetupStart();
  // An active tween wins; otherwise the derived class has to supply a sequence.
  const Tween tweener = GetTweenerAnimation();
  sequence = Sequence(*this)
                 .Append(tweener.IsActive() ? tweener : GetSequenceAnimation())
                 .AppendInterval(loopDelay)
                 .SetLoops(loop ? kLoopForever : 1);
}

void ObjectAnimationBase::OnEnable() {
  // Before the pose is stored this does nothing, and `Start` does the first play.
  if (initialized && playIsEnable) PlayDelayed();
}

void ObjectAnimationBase::Start() {
  EnsureInitialized();
  if (playIsEnable) PlayDelayed();
}

void ObjectAnimationBase::OnDisable() {
  sequence.Kill();
  delayStartTween.Kill();
  // Without a stored pose there is nothing to restore.
  if (initialized) SetupStart();
}

void ObjectAnimationBase::EnsureInitialized() {
  if (!std::exchange(initialized, true)) Initialized();
}

void ObjectAnimationBase::PlayDelayed() {
  if (startDelay <= 0) return Play();
  delayStartTween = tween::Delay(*this, startDelay, {this, &ObjectAnimationBase::Play}).SetRealTime();
}

}  // namespace shelfwise
