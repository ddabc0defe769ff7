/// Shows and hides other objects, one step after another.
#pragma once

#include <vector>

#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {

struct SimpleAnimSequence {
  enum class Type { Wait, Show, Hide };

  Type sequenceType = Type::Show;
  Ref<SimpleAnimObject> targetObject;
  float waitDuration = 0;
};

/// Shows and hides are started and not waited for, so only waits space them. The callback goes to the last step. On
/// an inactive object it calls back at once and runs nothing.
class SimpleAnimSequenceRunner : public SimpleAnimBase {
 public:
  std::vector<SimpleAnimSequence> showSequences;
  std::vector<SimpleAnimSequence> hideSequences;

 protected:
  void PlayShow(Callback<> onEnd, bool immediately) override { Play(showSequences, onEnd, immediately); }
  void PlayHide(Callback<> onEnd, bool immediately) override { Play(hideSequences, onEnd, immediately); }

 private:
  void Play(const std::vector<SimpleAnimSequence>& steps, const Callback<>& onEnd, bool immediately);
  Task<> RunSteps(std::vector<SimpleAnimSequence> steps, Callback<> onEnd, bool immediately);
};

}  // namespace shelfwise
