/*
 * Replaces the first "{0}" and the first "{0:0}" of a text; one without either comes back
 * unchanged.
 */
#include "widgets/numbers/amount_format.h"

#include <cmath>
#include <string_view>

namespace shelfwise {

std::string FormatAmount(std::string format, double value) {
  for (const std::string_view field : {"{0}", "{0:0}"}) {
    const std::size_t at = format.find(field);
    // Halves round away from zero: "x{0:0}" with 2.5 becomes "x3".
    if (at != std::string::npos) format.replace(at, field.size(), std::to_string(std::llround(value)));
  }
  return format;
}

}  // namespace shelfwise
