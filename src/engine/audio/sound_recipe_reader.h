/// Reads sound recipes from their JSON form, which docs/sound.md describes.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/sound_recipe.h"

namespace shelfwise {

/// Answers the JSON of the instrument with that name, or throws.
using InstrumentLookup = std::function<nlohmann::ordered_json(const std::string& name)>;

/// Throws a `std::exception` that says what is wrong with a malformed recipe.
SoundRecipe ReadSoundRecipe(const nlohmann::ordered_json& json, const InstrumentLookup& findInstrument);

}  // namespace shelfwise
