/// A theme: the data asset "Themes/<id>", which says where the theme's pictures are.
///
///     {"spriteAtlasPaths": ["Home"], "SpritePaths": [{"spriteName": "logo", "path": "Icons/logo"}]}
///
/// The atlas "Home" of the theme "Autumn" is the folder "ThemedSpriteAtlases/Autumn/Home".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "toolkit/themes/sprite_atlas.h"

namespace shelfwise {

/// Each is loaded once for the run, so its address identifies it.
class ThemeAssetCollection {
 public:
  static constexpr const char* themeAssetPath = "Themes";
  static constexpr const char* spriteAtlasPath = "ThemedSpriteAtlases";

  struct SpritePath {
    std::string spriteName;
    std::string path;
  };

  /// The theme's id.
  std::string name;
  /// Searched in order, and before `SpritePaths`.
  std::vector<std::string> spriteAtlasPaths;
  std::vector<SpritePath> SpritePaths;

  static ThemeAssetCollection FromJson(const Json& json, std::string_view name);

  /// Empty when the theme has no picture of that name.
  Picture GetImage(const std::string& spriteName) const;
  std::optional<SpriteAtlas> GetSpriteAtlas(const std::string& atlasName) const;
  std::string GetSceneName(const std::string& defaultSceneName) const { return defaultSceneName + "_" + name; }
  const std::map<std::string, std::string>& SpriteFilenameToPath() const;

 private:
  mutable std::map<std::string, std::string> spriteFilenameToPath;
};

}  // namespace shelfwise
