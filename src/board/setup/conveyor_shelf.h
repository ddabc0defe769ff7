/// A belt, which carries its shelves along one axis in an endless loop.
#pragma once

#include <optional>
#include <vector>

#include "content/stage/conveyor_shelf_data.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class Shelf;

class ConveyorShelf : public Component {
 public:
  /// In the world. The origins of the shelves wrap around inside it along the scroll axis.
  struct LoopBounds {
    Vec3 center{0};
    Vec3 extents{5};
  };

  ConveyorShelfData Data;
  LoopBounds _loopBounds;
  /// These four are optional. The covers of the scroll axis show in play, its placement aid in the stage viewer.
  Ref<SceneObject> _loopEndsHorizontal;
  Ref<SceneObject> _loopEndsVertical;
  Ref<SceneObject> _snapHitboxHorizontal;
  Ref<SceneObject> _snapHitboxVertical;
  /// In the stage viewer: the shelves stand still.
  bool _isEditMode = false;
  /// `_loopBounds` has its final size.
  Signal<> onLoopClosed;

  void Setup(const ConveyorShelfData& data);
  void AddShelf(Shelf& shelf);
  /// Once all shelves have joined: makes the loop just as long as they are, so that they stay evenly spaced.
  void CloseLoop();
  const std::vector<Ref<Shelf>>& Shelves() const { return _containedShelf; }

  /// Where the shelf that joins as that one is put.
  Vec3 GetPivot(int index) const;
  Vec3 GetSpeed() const { return {Data._scrollSpeed, 0}; }
  /// By one fixed step.
  void MoveShelf(Shelf& shelf) const;

  void UpdateScrollAxis();
  void ToggleScrollAxis(bool vertical);
  /// Writes the belt's present place into `Data`.
  void SetDataPositionGrid();

 protected:
  void FixedUpdate() override;
  void Update() override;

 private:
  int Axis() const { return Data.IsVerticalScroll() ? 1 : 0; }
  Vec3 Wrap(Vec3 position) const;

  std::vector<Ref<Shelf>> _containedShelf;
  std::optional<bool> _setToVerticalScroll;
};

}  // namespace shelfwise
