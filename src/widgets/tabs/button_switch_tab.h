/// The button of one tab, which shows whether that tab is the active one.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class SimpleAnimBase;

/// Bind a button to `OnClickTab`. Every part is optional.
class ButtonSwitchTab : public Component {
 public:
  /// With `IdTab`, which the menu sets.
  Signal<int> OnClick;
  int IdTab = 0;
  Ref<SceneObject> enableBackground;
  Ref<SceneObject> disableBackground;
  /// Shown when the tab becomes active.
  std::vector<Ref<SimpleAnimBase>> anims;
  /// Larger while the tab is active.
  Ref<SceneObject> icon;

  void SetActive(bool active);
  /// Hides the banner advertisement first.
  void OnClickTab();

 private:
  std::optional<bool> _activate;
};

}  // namespace shelfwise
