/// Reads the text of a configuration value as a number or a switch, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shelfwise {

/// Each allows blanks around the text, and answers none for one that is anything else than what it reads.
std::optional<std::int64_t> ParseConfigInteger(std::string_view text);
/// Only finite numbers.
std::optional<double> ParseConfigNumber(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseConfigBool(std::string_view text);
/// Also what people type into a console: "1", "yes", "on", "0", "no", "off".
std::optional<bool> ParseConfigSwitch(std::string_view text);

}  // namespace shelfwise
