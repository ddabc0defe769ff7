/// Shows a badge while the login reward can be claimed.
#pragma once

#include "engine/scene_object.h"
#include "playerdata/quests/user_quest.h"

namespace shelfwise {

/// Put it on another object than the badge, which it deactivates.
class DailyRewardBadge : public Component {
 public:
  Ref<SceneObject> badge;

 protected:
  void Update() override { badge->SetActive(UserQuest::CanGetDailyReward()); }
};

}  // namespace shelfwise
