/// Tells a driver that draws on the processor from a graphics card.
#pragma once

namespace shelfwise {

/// Of the current GL context; false when there is none.
bool DrawsInSoftware();

}  // namespace shelfwise
