/// The looks of the two loading overlays.
#pragma once

namespace shelfwise {

/// Above every screen and popup, below the fade and the advertisements.
inline constexpr int kLoadingSortOrder = 900;

void RegisterLoadingOverlays();

}  // namespace shelfwise
