#include "ads/facade/ad_cover.h"

#include "engine/key_shield.h"
#include "engine/play_clock.h"

namespace shelfwise {

// Each advertisement card and the veil before it raise a key shield; so do the system's own cards, under which the
// player cannot play either.
bool AdCover::HoldsPlay() { return KeyShield::AnyLive(); }

void AdCover::HoldPlayClock() { PlayClock::Cover() = {kNoOwner, &AdCover::HoldsPlay}; }

}  // namespace shelfwise
