#include "toolkit/themes/theme_asset_collection.h"

#include <nlohmann/json.hpp>

#include "toolkit/themes/theme_manager.h"

namespace shelfwise {

ThemeAssetCollection ThemeAssetCollection::FromJson(const Json& json, std::string_view name) {
  ThemeAssetCollection theme;
  theme.name = name;
  theme.spriteAtlasPaths = json.value("spriteAtlasPaths", theme.spriteAtlasPaths);
  for (const Json& entry : json.value("SpritePaths", Json::array())) {
    theme.SpritePaths.push_back({entry.value("spriteName", ""), entry.value("path", "")});
  }
  return theme;
}

Picture ThemeAssetCollection::GetImage(const std::string& spriteName) const {
  for (const std::string& atlasName : spriteAtlasPaths) {
    const auto atlas = GetSpriteAtlas(atlasName);
    if (Picture sprite = atlas ? atlas->GetSprite(spriteName) : Picture()) return sprite;
  }
  const auto file = SpriteFilenameToPath().find(spriteName);
  if (file == SpriteFilenameToPath().end()) return {};
  const auto* sprite = std::get_if<Picture>(&ThemeManager::Instance().LoadObject(file->second));
  return sprite ? *sprite : Picture();
}

std::optional<SpriteAtlas> ThemeAssetCollection::GetSpriteAtlas(const std::string& atlasName) const {
  const auto& loaded = ThemeManager::Instance().LoadObject(fmt::format("{}/{}/{}", spriteAtlasPath, name, atlasName));
  if (const auto* atlas = std::get_if<SpriteAtlas>(&loaded)) return *atlas;
  return std::nullopt;
}

const std::map<std::string, std::string>& ThemeAssetCollection::SpriteFilenameToPath() const {
  if (!spriteFilenameToPath.empty()) return spriteFilenameToPath;
  for (const auto& [spriteName, path] : SpritePaths) {
    if (spriteFilenameToPath.emplace(spriteName, path).second) continue;
    Log::Warning("There are files with duplicate names at {}, this will cause wrong sprite to be loaded.", path);
  }
  return spriteFilenameToPath;
}

}  // namespace shelfwise
