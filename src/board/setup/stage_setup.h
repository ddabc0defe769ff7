/// Turns a stage's data into the live board.
#pragma once

#include <memory>
#include <vector>

#include "board/setup/items_grouped_by_id.h"
#include "content/stage/stage_data.h"
#include "engine/signal.h"
#include "engine/template.h"

namespace shelfwise {

class ConveyorShelfSetup;
class HorizontalCameraFOV;
class Shelf;
class ShelfWebManager;
struct GameEvent;

/// Shelves become children of its object. A shuffle replaces them all, so ask for the list each time.
class StageSetup : public Component {
 public:
  /// Raised for every good that a row makes.
  struct CreateNewItemEvent {
    Ref<MatchableItemBase> Item;

    static void Trigger(MatchableItemBase& item);
  };

  StageSetup();
  ~StageSetup() override;

  /// Optional; takes the stage's zoom.
  Ref<HorizontalCameraFOV> cameraFOV;
  Ref<ConveyorShelfSetup> _conveyorShelfSetup;
  /// After the board was built or rebuilt, and after a shelf was added.
  Signal<> onShelvesChanged;

  /// The one that last ran `Setup`, or null.
  static StageSetup* Instance();
  /// 0 when there is no set-up.
  static int GetSetMapId();

  static Vec3 GetGridSize();
  static Vec3 GridPositionToWorldPosition(Vec2 grid);
  static Vec2 WorldPositionToGridPosition(Vec3 world);

  /// A stage that cannot be played is logged, and leaves the board empty.
  virtual void Setup(const StageData& stage);
  /// Goods of the first build wait for the stage's opening animation.
  virtual void MakeShelf(const StageData& stage, bool firstBuild);
  /// Replaces the whole board. The new one keeps the stage's conveyors, and `Data` stays as it was.
  Task<> RemakeShelf(StageData stage, Vec3 fxPosition);
  Task<> RemoveCurrentShelves(Vec3 fxPosition);
  /// For a shelf that was made and set up elsewhere.
  void AddShelf(Shelf& shelf);

  /// The first key still on the board, taken off the list. Null, and logged, when there is none.
  MatchableItemBase* GetAKeyAndConsume();
  void RemoveKey(const MatchableItemBase& key);

  const StageData& Data() const { return _stageData; }
  /// In the order of their creation.
  const std::vector<Ref<Shelf>>& CreatedShelves() const { return _createdShelves; }
  const shelfwise::ItemsGroupedById& ItemsGroupedById() const { return _itemsGroupedById; }
  int SetMapId() const { return _setMapId; }

 protected:
  virtual Template LoadShelfTemplate(ShelfData::ShelfType type) const;
  virtual void OnItemCreated(const CreateNewItemEvent& event);
  virtual void OnGameEvent(const GameEvent& event);
  void OnDestroy() override;

 private:
  void ChooseSetMap();

  StageData _stageData;
  std::vector<Ref<Shelf>> _createdShelves;
  shelfwise::ItemsGroupedById _itemsGroupedById;
  std::vector<Ref<MatchableItemBase>> _keyItems;
  std::unique_ptr<ShelfWebManager> _shelfWebManager;
  int _setMapId = 0;
};

}  // namespace shelfwise
