/// What a themed thing is like under one theme.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math.h"
#include "toolkit/themes/theme_manager.h"

namespace shelfwise {

struct ThemePropertyBase {
  const ThemeAssetCollection* Theme = nullptr;
};

struct UIThemeProperty : ThemePropertyBase {
  Vec2 AnchoredPosition{0};
};

template <class T>
struct GenericThemeProperty : ThemePropertyBase {
  GenericThemeProperty() = default;
  GenericThemeProperty(const ThemeAssetCollection* theme, T data) : ThemePropertyBase{theme}, Data(std::move(data)) {}

  T Data{};
};

/// The first property of that theme, or null.
template <class Properties>
auto* FindThemeProperty(Properties& properties, const ThemeAssetCollection* theme) {
  const auto found = std::find_if(properties.begin(), properties.end(), [theme](auto& p) { return p.Theme == theme; });
  return theme && found != properties.end() ? &*found : nullptr;
}

template <class Property>
Property& FindOrAddThemeProperty(std::vector<Property>& properties, const ThemeAssetCollection* theme) {
  if (Property* found = FindThemeProperty(properties, theme)) return *found;
  Property& added = properties.emplace_back();
  added.Theme = theme;
  return added;
}

}  // namespace shelfwise
