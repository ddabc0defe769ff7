/// The layout of the daily quest popup.
#pragma once

namespace shelfwise {

class Scene;

void BuildDailyQuest(Scene& scene);

}  // namespace shelfwise
