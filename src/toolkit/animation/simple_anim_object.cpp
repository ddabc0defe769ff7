/*
 * Passes a show, a hide or a duration to the animations found on the object. The list is gathered
 * on first use and then kept, so an animation added later is not run.
 */
#include "toolkit/animation/simple_anim_object.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene_object.h"

namespace shelfwise {

void SimpleAnimObject::Show(Callback<> onEndShow, bool immediately) { Run(true, onEndShow, immediately); }
void SimpleAnimObject::Hide(Callback<> onEndHide, bool immediately) { Run(false, onEndHide, immediately); }

void SimpleAnimObject::Run(bool show, const Callback<>& onEnd, bool immediately) {
  // The call to `Anims` also fills `anims`, which the check after the loop reads directly.
  for (const auto& anim : Anims()) {
    if (!anim || !anim->Enabled()) continue;
    show ? anim->Show(onEnd, immediately) : anim->Hide(onEnd, immediately);
  }
  if (anims.empty()) {
    Log::Error("{} {} failed, there is no Simple Anim component", Object().Name(), show ? "Show" : "Hide");
    onEnd();
  }
  // Set last, so a callback that runs during the loop still sees the former state in `HasShown`.
  hasShown = show;
}

float SimpleAnimObject::TimeDuration() {
  if (Anims().empty()) throw NullReferenceError("SimpleObject has no SimpleAnimBase");
  return anims.front()->TimeDuration();
}

void SimpleAnimObject::SetTimeDuration(float seconds) {
  for (const auto& anim : Anims()) {
    // Disabled animations get the duration too, so it holds once they are enabled.
    if (anim) anim->SetTimeDuration(seconds);
  }
}

SimpleAnimBase* SimpleAnimObject::GetAnimBase() {
  if (!Anims().empty()) return anims.front().Get();
  Log::Error("This SimpleAnimObject does not have any SimpleAnimBase component");
  return nullptr;
}

const std::vector<Ref<SimpleAnimBase>>& SimpleAnimObject::Anims() {
  // A flag of its own, rather than an empty list, marks the search as done, so an object without
  // animations is searched only once.
  if (!std::exchange(gathered, true)) {
    for (SimpleAnimBase* anim : Object().GetAll<SimpleAnimBase>()) anims.emplace_back(anim);
  }
  return anims;
}

}  // namespace shelfwise
