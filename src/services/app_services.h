/// The services that run from launch, with the settings that the game ships with.
#pragma once

namespace shelfwise {

/// Creates the analytics, remote-configuration and attribution facades. Call once, when the host has provided its
/// services and before the first scene. The other services come to life on first use.
void StartAppServices();

}  // namespace shelfwise
