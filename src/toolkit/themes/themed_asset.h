/// An asset of any kind, one for each theme.
#pragma once

#include <any>
#include <vector>

#include "toolkit/themes/theme_property.h"

namespace shelfwise {

struct AssetThemeProperty : ThemePropertyBase {
  std::any Asset;
};

struct ThemedAsset {
  std::vector<AssetThemeProperty> properties;

  /// Empty when the current theme has none.
  std::any GetCurrentThemeAsset() const {
    const auto* property = FindThemeProperty(properties, ThemeManager::CurrentTheme());
    return property ? property->Asset : std::any();
  }
};

}  // namespace shelfwise
