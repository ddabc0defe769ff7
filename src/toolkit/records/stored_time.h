/// The text form of a date and time in a stored record: "12/20/2026 14:05:09", local, in whole seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace shelfwise {

std::string FormatStoredTime(LocalTime time);
/// None unless the text has that form and names a real moment.
std::optional<LocalTime> ParseStoredTime(std::string_view text);

}  // namespace shelfwise
