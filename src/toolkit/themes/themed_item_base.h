/// The base of the components that dress an interface element for the current theme when they start.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class ThemeAssetCollection;

class ThemedItemBase : public Component {
 public:
  virtual void OnThemeChanged() = 0;
  /// For builders: gives the theme a property that holds the element's values as they are now.
  virtual void CopyCurrentValue(const ThemeAssetCollection* targetTheme) = 0;
  bool IsInitialized() const { return initialized; }

 protected:
  void Start() override { Initialize(); }
  virtual void Initialize();

 private:
  bool initialized = false;
};

}  // namespace shelfwise
