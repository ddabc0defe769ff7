/// Swaps an image's picture for the current theme's picture of the same name, where the theme has one.
#pragma once

#include <string>
#include <vector>

#include "toolkit/themes/theme_property.h"
#include "toolkit/themes/themed_item_base.h"

namespace shelfwise {

class Image;

struct ImageThemeProperty : UIThemeProperty {
  /// Empty for the name of the image's own picture.
  std::string CustomImageFileName;
  /// Raised when the property has been applied.
  Signal<const ImageThemeProperty&> onApplied;

  void InvokeEvent() const { onApplied.Raise(*this); }
};

/// The name of "Home/awning" is "awning". A property is needed only for another name or another place.
class ThemedImage : public ThemedItemBase {
 public:
  /// At first the one on the same object.
  Ref<Image> image;
  bool setNativeSizeOnChange = true;
  std::vector<ImageThemeProperty> properties;

  /// For builders: the theme's property, with the image's present place. Good until the next call.
  ImageThemeProperty& For(const std::string& themeId);

  void OnThemeChanged() override;
  void CopyCurrentValue(const ThemeAssetCollection* targetTheme) override;

 protected:
  void OnAdded() override;
  void Initialize() override;

 private:
  void LoadImage(const std::string& spriteName);

  std::string baseSpriteName;
};

}  // namespace shelfwise
