/*
 * Sends every show and hide through a one-time initialization and on to the subclass's play
 * method.
 */
#include "toolkit/animation/simple_anim_base.h"

#include <utility>

namespace shelfwise {

void SimpleAnimBase::Show(Callback<> onEndShow, bool immediately) {
  EnsureInitialized();
  PlayShow(std::move(onEndShow), immediately);
}

void SimpleAnimBase::Hide(Callback<> onEndHide, bool immediately) {
  EnsureInitialized();
  PlayHide(std::move(onEndHide), immediately);
}

void SimpleAnimBase::Awake() {
  EnsureInitialized();
  // Read after the initialization, because a subclass may clear the flag there, as
  // `SimpleAnimTimeline` does.
  if (hideOnAwake) Hide(true);
}

void SimpleAnimBase::OnEnable() {
  if (triggerAnim == TimeTriggerAnim::OnEnable) Show();
}

void SimpleAnimBase::Start() {
  if (triggerAnim == TimeTriggerAnim::OnStart) Show();
}

void SimpleAnimBase::EnsureInitialized() {
  // The flag is set before the call, so a show or hide from inside `Initialize` does not enter it
  // again.
  if (!std::exchange(initialized, true)) Initialize();
}

}  // namespace shelfwise
