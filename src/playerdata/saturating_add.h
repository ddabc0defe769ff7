/// Addition for stored counts, which must never wrap around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shelfwise {

constexpr int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace shelfwise
