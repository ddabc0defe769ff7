/// Assembles the gameplay screen.
#pragma once

namespace shelfwise {

class Scene;

void BuildGameSort(Scene& scene);

}  // namespace shelfwise
