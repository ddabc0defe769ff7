/// What the buttons of all powerups share: the amount owned, the way to buy more, and the lock.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace shelfwise {

class SimpleAnimObject;
class Text;
struct PowerupData;

/// Its object is the whole button, and is named after the powerup's id.
class PowerupUseButton : public Component {
 public:
  const PowerupData* powerupData = nullptr;
  Ref<Text> itemAmountText;
  Ref<SceneObject> itemAmountGroup;
  /// Shown when none is owned.
  Ref<SceneObject> addIcon;
  Ref<SceneObject> lockIcon;
  std::vector<Ref<SceneObject>> disableWhenLocked;
  Ref<SimpleAnimObject> itemIconAnim;
  Ref<Text> levelRequireText;

  const PowerupData& Data() const { return *powerupData; }
  void Refresh();
  /// A lock names the stage that opens it when `levelRequire` is above 0.
  void ToggleLock(bool lock, int levelRequire);
  bool IsLocked() const;
  void ShowBuyPopup() const;
  void UnlockAnim();

 protected:
  void Start() override;

  /// As of the last refresh.
  bool hasItem = false;
};

}  // namespace shelfwise
