/// What follows every deal in the shops.
#pragma once

#include <string_view>

namespace shelfwise {

/// Rings the till and logs the analytics event with the launch's number.
void AnnounceAcquisition(std::string_view eventName);

}  // namespace shelfwise
