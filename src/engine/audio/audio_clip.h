/// A sound that can be played, loaded from its recipe under assets/Sounds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_recipe.h"

namespace shelfwise {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Holds no samples: the audio output synthesises them, and keeps them for as long as anyone holds the clip.
struct AudioClip {
  /// The last part of the resource path.
  std::string name;
  SoundRecipe recipe;

  /// Reads the recipe at `path` ("Sounds/Sfx/match"); null when it is missing, and logged too when it is malformed.
  static AudioClipPtr Load(std::string_view path);

  /// In seconds.
  float Length() const { return recipe.Length(); }
};

}  // namespace shelfwise
