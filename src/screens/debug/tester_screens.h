/// The screens that only testers see.
#pragma once

namespace shelfwise {

/// The stage viewer, the test bench and the cloud-save test. In a release build it registers nothing.
void RegisterTesterScreens();

}  // namespace shelfwise
