/// The canvas that coins fly on, above every screen.
#pragma once

#include "engine/interface/canvas.h"

namespace shelfwise {

class FlyItemCanvas : public Component {
 public:
  /// Over the popups, under the loading overlay.
  static constexpr int kSortOrder = 800;

  Ref<Canvas> canvas;

  /// Made on first use; it lasts for the run.
  static FlyItemCanvas& Instance();
  Canvas& GetCanvas() const { return *canvas; }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace shelfwise
