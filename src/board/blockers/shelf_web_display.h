/// The web over a shelf, and the count of its layers.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Text;

class ShelfWebDisplay : public Component {
 public:
  /// Both are optional.
  Ref<Text> _webAmountText;
  Ref<SceneObject> _webDisplay;
  /// With the layers left, for the look of a tear.
  Signal<int> onLayerCleared;

  void Setup(int layers) { SetWebAmount(layers); }
  int WebAmount() const { return _webAmount; }
  /// The web shows while it has a layer.
  void SetWebAmount(int layers);
  /// Removes one layer.
  void OnWebClear();

 private:
  int _webAmount = 0;
};

}  // namespace shelfwise
