/// The gameplay screen and the popups that open over it.
#pragma once

namespace shelfwise {

void RegisterStageScreens();

}  // namespace shelfwise
