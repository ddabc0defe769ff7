/// The monkey's better half: it plays the board and taps what leads on.
#pragma once

#include "engine/random.h"
#include "tools/monkey/phone.h"

namespace shelfwise::monkey {

/// One move or tap, and a moment's thought.
void PlaySensibly(Phone& phone, Random& random);

/// Restores the services and plays patiently until a stage can be played, or the home screen shows that no life is left
/// for one. With `byWayOfHome` the stage in play does not count. Raises `Failure` when that takes minutes.
void GetOn(Phone& phone, Random& random, bool byWayOfHome);

}  // namespace shelfwise::monkey
