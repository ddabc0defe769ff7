/// The button with which a user who must be asked for consent chooses again, on the second ad manager's path.
#pragma once

#include "engine/component.h"

namespace shelfwise {

/// Sits beside a `Button`, whose object it hides from everybody else.
class VorelAdsConsentButton : public Component {
 protected:
  void Start() override;
};

}  // namespace shelfwise
