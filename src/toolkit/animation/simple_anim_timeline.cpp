#include "toolkit/animation/simple_anim_timeline.h"

#include <utility>

namespace shelfwise {

void SimpleAnimTimeline::Initialize() {
  hideOnAwake = false;
  if (showTimeline) showTimeline->stopped.Subscribe(this, [this] { std::exchange(onEndShow, nullptr)(); });
  if (hideTimeline) hideTimeline->stopped.Subscribe(this, [this] { std::exchange(onEndHide, nullptr)(); });
}

// A play without a callback, such as the automatic show, leaves an earlier caller waiting for the same end.

void SimpleAnimTimeline::PlayShow(Callback<> onEnd, bool immediately) {
  if (immediately) Log::Error("SimpleAnimTimeline does not support show immediately.");
  if (onEnd) onEndShow = std::move(onEnd);
  showTimeline->Play();
}

void SimpleAnimTimeline::PlayHide(Callback<> onEnd, bool immediately) {
  if (immediately) Log::Error("SimpleAnimTimeline does not support hide immediately.");
  if (onEnd) onEndHide = std::move(onEnd);
  hideTimeline->Play();
}

}  // namespace shelfwise
