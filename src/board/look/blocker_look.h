/// The lock and the web. Both keep to the shelf's edges or are thin, so that the goods behind them can be told.
#pragma once

namespace shelfwise {

class Shelf;

/// Chains, a padlock, the count of keys and the rewarded-unlock button; hidden until the shelf is set up with a lock.
void AddLock(Shelf& shelf);

/// A web with the count of its layers; hidden until the shelf is set up with one.
void AddWeb(Shelf& shelf);

}  // namespace shelfwise
