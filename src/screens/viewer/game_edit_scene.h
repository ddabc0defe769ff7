/// The layout of the stage viewer.
#pragma once

namespace shelfwise {

class Scene;

void BuildGameEdit(Scene& scene);

}  // namespace shelfwise
