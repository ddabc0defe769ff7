/// The layout of the splash screen.
#pragma once

namespace shelfwise {

class Scene;

void BuildMain(Scene& scene);

}  // namespace shelfwise
