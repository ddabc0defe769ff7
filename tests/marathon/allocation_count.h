/// Counts heap allocations. It replaces `operator new`, so it belongs only in programs built without the sanitizers.
#pragma once

#include <cstdint>
#include <functional>

namespace shelfwise {

/// How many the calling thread makes while it does the work.
std::int64_t AllocationsIn(const std::function<void()>& work);

}  // namespace shelfwise
