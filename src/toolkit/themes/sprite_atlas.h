/// A folder of pictures that are asked for by name.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"

namespace shelfwise {

struct SpriteAtlas {
  std::string folder;
  std::vector<std::string> spriteNames;

  /// Empty when the folder has none of that name.
  Picture GetSprite(const std::string& name) const {
    if (std::find(spriteNames.begin(), spriteNames.end(), name) == spriteNames.end()) return {};
    return Picture::Load(folder + "/" + name);
  }
};

}  // namespace shelfwise
