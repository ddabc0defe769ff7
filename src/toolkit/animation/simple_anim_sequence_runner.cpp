/*
 * Walks a list of steps in one routine, in which a wait suspends the walk while a show or hide is
 * started and passed by.
 */
#include "toolkit/animation/simple_anim_sequence_runner.h"

#include "engine/scene_object.h"

namespace shelfwise {

void SimpleAnimSequenceRunner::Play(const std::vector<SimpleAnimSequence>& steps, const Callback<>& onEnd,
                                    bool immediately) {
  // Without steps there is no last one to carry the callback, so it is called here.
  if (steps.empty() || !Object().ActiveInHierarchy()) return onEnd();
  StartRoutine(RunSteps(steps, onEnd, immediately));
}

// Takes the steps and the callback by value, because the routine can outlive the references given
// to `Play`.
Task<> SimpleAnimSequenceRunner::RunSteps(std::vector<SimpleAnimSequence> steps, Callback<> onEnd, bool immediately) {
  for (const SimpleAnimSequence& step : steps) {
    // Comparing addresses finds the last element even among equal steps: in show, wait, hide, only
    // the hide gets `onEnd`.
    const Callback<> onStepEnd = &step == &steps.back() ? onEnd : nullptr;
    switch (step.sequenceType) {
      case SimpleAnimSequence::Type::Show:
        step.targetObject->Show(onStepEnd, immediately);
        break;
      case SimpleAnimSequence::Type::Hide:
        step.targetObject->Hide(onStepEnd, immediately);
        break;
      case SimpleAnimSequence::Type::Wait:
        if (!immediately) co_await Seconds(step.waitDuration, ignoreTimeScale);
        onStepEnd();
        break;
    }
  }
}

}  // namespace shelfwise
