/// Every scene and template of the game, by name.
#pragma once

namespace shelfwise {

void RegisterScenes();
void RegisterTemplates();

}  // namespace shelfwise
