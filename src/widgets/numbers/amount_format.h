/// Puts a number into an authored text.
#pragma once

#include <string>

namespace shelfwise {

/// `format` with the value, rounded to a whole number, in place of its "{0}" or "{0:0}".
std::string FormatAmount(std::string format, double value);

}  // namespace shelfwise
