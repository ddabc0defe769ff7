/// The layouts of the home screen and of its popup about coins.
#pragma once

namespace shelfwise {

class Scene;

void BuildHome(Scene& scene);
void BuildGetMoreCoinPopup(Scene& scene);

}  // namespace shelfwise
