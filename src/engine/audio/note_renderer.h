/// Turns one note on one instrument into samples.
#pragma once

#include <vector>

#include "engine/audio/instrument.h"
#include "engine/audio/score.h"

namespace shelfwise {

/// One channel, from the note's start to the end of its release. It begins and ends in silence.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note, float sampleRate);

}  // namespace shelfwise
