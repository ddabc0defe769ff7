#include "tools/fuzz/coverage/coverage.h"

#include <bit>

namespace {

using shelfwise::fuzz::Coverage;

// The compiler's hook takes no arguments, so these cannot live in an object.
std::uint8_t timesTaken[Coverage::kEdges];
std::uintptr_t previousBlock;

}  // namespace

/// The compiler calls this at the start of each basic block.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  std::uint8_t& times = timesTaken[(block ^ previousBlock) % Coverage::kEdges];
  if (times < UINT8_MAX) ++times;
  previousBlock = block >> 1;
}

namespace shelfwise::fuzz {

void Coverage::BeginInput() {
  __builtin_memset(timesTaken, 0, sizeof timesTaken);
  previousBlock = 0;
}

bool Coverage::TakeNews() {
  bool news = false;
  for (std::size_t edge = 0; edge < kEdges; ++edge) {
    if (timesTaken[edge] == 0) continue;
    const std::uint8_t magnitude = std::bit_floor(timesTaken[edge]);
    if (seen[edge] & magnitude) continue;
    edgesSeen += seen[edge] == 0;
    seen[edge] |= magnitude;
    news = true;
  }
  return news;
}

}  // namespace shelfwise::fuzz
