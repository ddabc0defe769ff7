/// The layout of the panel that edits the consent test devices.
#pragma once

namespace shelfwise {

void RegisterConsentDebugPanel();

}  // namespace shelfwise
