/// What became of something dropped on a shelf.
#pragma once

namespace shelfwise {

/// `Consumed` is a key used on a lock.
enum class DropMatchableResult { Failed, Success, Consumed };

}  // namespace shelfwise
