/// The layout of the login reward's popup.
#pragma once

namespace shelfwise {

class Scene;

void BuildDailyReward(Scene& scene);

}  // namespace shelfwise
