/// The dialog that presents a new powerup, whose icon then jumps to its button.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"
#include "toolkit/screen_stack/popup_data.h"
#include "widgets/popups/item_received_display.h"

namespace shelfwise {

class RectTransform;
class SimpleAnimObject;
class Text;

/// It destroys its own object.
class DialogUnlockPowerup : public Component {
 public:
  struct Context {
    ItemReceivedDisplay::Data ItemReceiveData;
    shelfwise::PopupData PopupData;
    /// Of the powerup's button.
    Ref<RectTransform> DestinationPowerup;
  };

  Ref<ItemReceivedDisplay> _itemReceivedDisplay;
  std::vector<Ref<SimpleAnimObject>> _showAnimObjects;
  std::vector<Ref<SimpleAnimObject>> _hideAnimObjects;
  Template _unlockEffect;
  Ref<Text> title;
  Ref<Text> powerupName;
  Ref<Text> description;

  /// With no context it shows the wand.
  void Setup(std::optional<Context> context);
  /// Ignored until the stage's start animation is over, as the button may not be on the screen before.
  void OnOkButton();

 private:
  Task<> FlyToButton();

  Ref<ItemReceivedThumbnail> _powerupItemThumbnail;
  bool m_OkTapped = false;
  Context _context;
};

}  // namespace shelfwise
