/// Gives a text the colour, outline and place of the current theme; a theme with no property changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/interface/text.h"
#include "toolkit/themes/theme_property.h"
#include "toolkit/themes/themed_item_base.h"

namespace shelfwise {

struct TextThemeProperty : UIThemeProperty {
  /// None keeps the text's own outline.
  std::optional<Text::Outline> Material;
  shelfwise::Color Color = kBlack;
};

class ThemedText : public ThemedItemBase {
 public:
  /// At first the one on the same object.
  Ref<Text> text;
  std::vector<TextThemeProperty> properties;

  /// For builders: the theme's property, with the text's present place and colour. Good until the next call.
  TextThemeProperty& For(const std::string& themeId);

  void OnThemeChanged() override;
  void CopyCurrentValue(const ThemeAssetCollection* targetTheme) override;

 protected:
  void OnAdded() override { text = Object().Get<Text>(); }
};

}  // namespace shelfwise
