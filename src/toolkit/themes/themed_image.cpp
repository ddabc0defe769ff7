#include "toolkit/themes/themed_image.h"

#include "engine/interface/image.h"

namespace shelfwise {

void ThemedImage::OnAdded() { image = Object().Get<Image>(); }

void ThemedImage::Initialize() {
  if (const Picture& picture = image->GetPicture())
    baseSpriteName = picture.Path().substr(picture.Path().rfind('/') + 1);
  ThemedItemBase::Initialize();
}

void ThemedImage::OnThemeChanged() {
  const auto* property = FindThemeProperty(properties, ThemeManager::CurrentTheme());
  if (!property) return LoadImage(baseSpriteName);
  LoadImage(property->CustomImageFileName.empty() ? baseSpriteName : property->CustomImageFileName);
  image->Transform().SetAnchoredPosition(property->AnchoredPosition);
  property->InvokeEvent();
}

void ThemedImage::LoadImage(const std::string& spriteName) {
  const ThemeAssetCollection* theme = ThemeManager::CurrentTheme();
  const Picture sprite = theme ? theme->GetImage(spriteName) : Picture();
  if (!sprite) return;
  image->SetPicture(sprite);
  if (setNativeSizeOnChange) image->Transform().SetSize(sprite.Size());
}

void ThemedImage::CopyCurrentValue(const ThemeAssetCollection* targetTheme) {
  FindOrAddThemeProperty(properties, targetTheme).AnchoredPosition = image->Transform().AnchoredPosition();
}

ImageThemeProperty& ThemedImage::For(const std::string& themeId) {
  const ThemeAssetCollection* theme = ThemeManager::GetTheme(themeId);
  CopyCurrentValue(theme);
  return FindOrAddThemeProperty(properties, theme);
}

}  // namespace shelfwise
