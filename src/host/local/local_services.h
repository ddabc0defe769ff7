/// Gives a run the local stand-in for every outside service.
#pragma once

namespace shelfwise {

/// Call once, before the first scene. `threaded` services answer from their own thread, the others from the frame
/// clock. `ServiceBehaviour` is provided too.
void ProvideLocalServices(bool threaded);

}  // namespace shelfwise
