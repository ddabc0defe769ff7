/// Knows the theme in use: the one named in the preference store, or else the default one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/component.h"
#include "engine/signal.h"
#include "toolkit/themes/theme_asset_collection.h"

namespace shelfwise {

enum class AppEnvironment { None, EditorOnly, PlayerOnly, Both };

/// The ids of the themes that ship.
inline constexpr const char* kDefaultTheme = "Default";
inline constexpr const char* kAutumnTheme = "Autumn";

class ThemeManager : public Component {
 public:
  static constexpr const char* kTemplatePath = "ThemeManager";
  static constexpr const char* prefKeyCurrentTheme = "FlexTheme_CurrentTheme";

  /// What a resource path holds: nothing, a picture or a folder of them.
  using LoadedObject = std::variant<std::monostate, Picture, SpriteAtlas>;

  const ThemeAssetCollection* defaultTheme = nullptr;
  AppEnvironment themedItemsListenEventEnvironment = AppEnvironment::EditorOnly;
  Signal<const ThemeAssetCollection*> OnThemeChange;

  static void RegisterTemplate();
  /// Made from the template on first use.
  static ThemeManager& Instance();
  static const ThemeAssetCollection* DefaultTheme() { return Instance().defaultTheme; }
  /// Null after a `SetTheme` that named no theme.
  static const ThemeAssetCollection* CurrentTheme() { return Instance().currentThemeAsset; }
  /// Null when there is none of that id.
  static const ThemeAssetCollection* GetTheme(const std::string& themeId);
  static std::optional<std::string> LoadPrefCurrentThemeName();

  bool ThemedItemsListenToThemeChange() const;
  /// An empty id means the default theme. With `update`, the themed images and texts follow at once.
  void SetTheme(const std::string& themeId, bool update);
  void SetTheme(const ThemeAssetCollection* theme) { currentThemeAsset = theme; }
  void SavePreference() const;

  /// Good until `UnloadCachedObjects`.
  const LoadedObject& LoadObject(const std::string& path);
  void UnloadCachedObjects() { cache.clear(); }

 protected:
  void Awake() override;

 private:
  const ThemeAssetCollection* currentThemeAsset = nullptr;
  std::map<std::string, LoadedObject> cache;
};

}  // namespace shelfwise
