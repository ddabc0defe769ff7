/// Keeps a piece of the interface over a point of the board, as large as the board is shown.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class WorldMarker : public InterfaceElement {
 public:
  /// Lay the piece out in these units for each unit of the world.
  static constexpr float kUnitsPerWorldUnit = 100;

  void MoveTo(Vec3 worldPoint);

 protected:
  /// The window may be resized and the camera may move.
  void Update() override { MoveTo(point); }

 private:
  Vec3 point{0};
};

}  // namespace shelfwise
