/*
 * Marks the item initialized, subscribes it if the theme manager lets items listen, then applies
 * the current theme either way.
 */
#include "toolkit/themes/themed_item_base.h"

#include "toolkit/themes/theme_manager.h"

namespace shelfwise {

void ThemedItemBase::Initialize() {
  initialized = true;
  ThemeManager& themes = ThemeManager::Instance();
  if (themes.ThemedItemsListenToThemeChange()) {
    themes.OnThemeChange.Subscribe(this, [this](const ThemeAssetCollection*) { OnThemeChanged(); });
  }
  OnThemeChanged();
}

}  // namespace shelfwise
