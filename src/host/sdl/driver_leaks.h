/// Keeps the leak checker's report to the game's own leaks.
#pragma once

namespace shelfwise {

/// Call before closing the display. Does nothing in a build without the address sanitizer.
void ExcuseDriversFromLeakCheck();

}  // namespace shelfwise
