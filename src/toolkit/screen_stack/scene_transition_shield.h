/// The full-screen fade between main screens. It sits beside the image that it tints.
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace shelfwise {

class SceneTransitionShield : public Component {
 public:
  Color startColor = kClear;
  Color endColor = kBlack;

  /// Fades to `endColor`.
  void Show();
  /// Fades back to `startColor` and goes away.
  void Hide();
  /// Goes away at once.
  void Clear();

 private:
  void Fade(Color from, Color to);

  Tween fade;
};

}  // namespace shelfwise
