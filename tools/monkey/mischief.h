/// Everything careless that a player, a device or a network does to a game.
#pragma once

#include "engine/random.h"
#include "tools/monkey/phone.h"

namespace shelfwise::monkey {

/// One careless touch or key. It may leave a finger down.
void Fumble(Phone& phone, Random& random);
/// One pause, hitch, clock jump, network change or service fault.
void Disturb(Phone& phone, Random& random);
/// Sometimes into a world where something is down.
void Restart(Phone& phone, Random& random);

}  // namespace shelfwise::monkey
