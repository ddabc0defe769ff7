/// A door, which blocks the shelf it stands on until it is dragged to another.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class MovableItem;
class Shelf;

class MovableShelfDoor : public Component {
 public:
  Ref<MovableItem> _movableItem;

  /// Frees the shelf that it stood on before.
  void SetShelf(Shelf& shelf);

 private:
  Ref<Shelf> _shelf;
};

}  // namespace shelfwise
