#include "toolkit/themes/theme_manager.h"

#include <array>

#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "toolkit/themes/themed_item_base.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<ThemeManager>> instance;

std::string ThemePath(const std::string& themeId) {
  return fmt::format("{}/{}", ThemeAssetCollection::themeAssetPath, themeId);
}

ThemeManager::LoadedObject LoadResource(const std::string& path) {
  if (Resources::Exists(path + ".svg")) return Picture::Load(path);
  if (auto names = Resources::List(path, ".svg"); !names.empty()) return SpriteAtlas{path, std::move(names)};
  return {};
}

}  // namespace

void ThemeManager::RegisterTemplate() {
  Template::Register(kTemplatePath,
                     [](SceneObject& root) { root.Add<ThemeManager>().defaultTheme = GetTheme(kDefaultTheme); });
}

ThemeManager& ThemeManager::Instance() {
  if (!*instance) Template::Load(kTemplatePath).Instantiate(&Scenes::Persistent().Root());
  return **instance;
}

void ThemeManager::Awake() {
  if (*instance) return Object().Destroy();
  *instance = this;
  Object().KeepAcrossScenes();
  if (const auto stored = LoadPrefCurrentThemeName()) SetTheme(*stored, false);
  if (!currentThemeAsset) currentThemeAsset = defaultTheme;
}

const ThemeAssetCollection* ThemeManager::GetTheme(const std::string& themeId) {
  if (themeId.find('/') != std::string::npos) return nullptr;  // An id is a name, never a path.
  return Resources::LoadIfPresent<ThemeAssetCollection>(ThemePath(themeId));
}

std::optional<std::string> ThemeManager::LoadPrefCurrentThemeName() {
  std::string name = Preferences::GetString(prefKeyCurrentTheme);
  if (name.empty()) return std::nullopt;
  return name;
}

bool ThemeManager::ThemedItemsListenToThemeChange() const {
  return themedItemsListenEventEnvironment == AppEnvironment::PlayerOnly ||
         themedItemsListenEventEnvironment == AppEnvironment::Both;
}

void ThemeManager::SetTheme(const std::string& themeId, bool update) {
  const std::string id = themeId.empty() && defaultTheme ? defaultTheme->name : themeId;
  currentThemeAsset = GetTheme(id);
  if (!currentThemeAsset) Log::Error("No theme exists at path {}", ThemePath(id));
  if (!update) return;

  for (Scene* scene : Scenes::All()) {
    for (ThemedItemBase* item : scene->Root().GetAllInChildren<ThemedItemBase>()) {
      if (item->IsInitialized()) item->OnThemeChanged();  // The others look at the theme when they start.
    }
  }
  OnThemeChange.Raise(currentThemeAsset);
}

void ThemeManager::SavePreference() const {
  if (!currentThemeAsset) return;
  Preferences::SetString(prefKeyCurrentTheme, currentThemeAsset->name);
  Preferences::Save();
}

const ThemeManager::LoadedObject& ThemeManager::LoadObject(const std::string& path) {
  static constexpr std::array kKinds = {"nothing", "picture", "atlas"};
  const auto [entry, isNew] = cache.try_emplace(path);
  if (isNew) {
    entry->second = LoadResource(path);
    Log::Info("Loaded {}: {}", path, kKinds.at(entry->second.index()));
  }
  return entry->second;
}

}  // namespace shelfwise
