/// Sound through the machine's audio device, by SDL2_mixer.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace shelfwise {

/// Opens the default device; a machine that has none gets a silent output. Keep at most one open at a time.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace shelfwise
