/*
 * Carries values both ways between a text and its per-theme properties: to the text when the theme
 * changes, to the property when a builder captures it.
 */
#include "toolkit/themes/themed_text.h"

namespace shelfwise {

void ThemedText::OnThemeChanged() {
  const auto* property = FindThemeProperty(properties, ThemeManager::CurrentTheme());
  if (!property) return;
  text->Transform().SetAnchoredPosition(property->AnchoredPosition);
  text->SetTint(property->Color);
  if (property->Material) text->outline = *property->Material;
}

void ThemedText::CopyCurrentValue(const ThemeAssetCollection* targetTheme) {
  TextThemeProperty& property = FindOrAddThemeProperty(properties, targetTheme);
  property.AnchoredPosition = text->Transform().AnchoredPosition();
  property.Color = text->Tint();
}

// Captures first, so a repeated call for the same theme overwrites the property's place and colour
// but leaves its Material.
TextThemeProperty& ThemedText::For(const std::string& themeId) {
  const ThemeAssetCollection* theme = ThemeManager::GetTheme(themeId);
  CopyCurrentValue(theme);
  return FindOrAddThemeProperty(properties, theme);
}

}  // namespace shelfwise
