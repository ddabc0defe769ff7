/// Turns a sound recipe into samples.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace shelfwise {

inline constexpr int kSoundChannels = 2;

/// Left and right samples in turn. The same recipe always gives the same samples. Safe on any thread, and too slow
/// for the main one.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe, float sampleRate);

}  // namespace shelfwise
