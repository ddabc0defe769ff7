/// Shows and hides by playing one timeline for each direction.
#pragma once

#include "toolkit/animation/simple_anim_base.h"
#include "toolkit/animation/timeline_player.h"

namespace shelfwise {

/// It is never hidden on waking, and cannot jump: `immediately` is logged as an error and the timeline plays.
class SimpleAnimTimeline : public SimpleAnimBase {
 public:
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

 protected:
  void Initialize() override;
  void PlayShow(Callback<> onEnd, bool immediately) override;
  void PlayHide(Callback<> onEnd, bool immediately) override;

 private:
  Callback<> onEndShow;
  Callback<> onEndHide;
};

}  // namespace shelfwise
