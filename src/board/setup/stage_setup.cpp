/*
 * Builds the board from stage data: belts first, then shelves, then the webs. Created items report
 * themselves through an event and are filed by id, with keys listed a second time for
 * `GetAKeyAndConsume`. `RemakeShelf` tears the board down and builds it again from other data but
 * with the belts of the first stage. Listeners to `onShelvesChanged` hear of it once a build is
 * complete.
 */
#include "board/setup/stage_setup.h"

#include "board/blockers/shelf_web_manager.h"
#include "board/board_geometry.h"
#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/setup/conveyor_shelf.h"
#include "board/setup/conveyor_shelf_setup.h"
#include "board/setup/special_effect_pool_manager.h"
#include "board/setup/stage_fault.h"
#include "board/shelves/shelf.h"
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "engine/random.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/utils/horizontal_camera_fov.h"

namespace shelfwise {

namespace {

const RunLocal<Ref<StageSetup>> instance;

}  // namespace

void StageSetup::CreateNewItemEvent::Trigger(MatchableItemBase& item) {
  EventBus::TriggerEvent(CreateNewItemEvent{item});
}

// Defaulted here, where `ShelfWebManager` is a complete type, as the deleter of a
// `std::unique_ptr` needs.
StageSetup::StageSetup() = default;
StageSetup::~StageSetup() = default;

StageSetup* StageSetup::Instance() { return instance->Get(); }

// Works without a board too, and then gives the default id.
int StageSetup::GetSetMapId() { return Instance() ? Instance()->_setMapId : GameConst::SET_MAP_DEFAULT_ID; }

Vec3 StageSetup::GetGridSize() { return {board_geometry::kCellWidth, board_geometry::kCellHeight, 0}; }
Vec3 StageSetup::GridPositionToWorldPosition(Vec2 grid) { return Vec3(grid, 0) * GetGridSize(); }
// Drops z before dividing, because the grid size has a z of 0.
Vec2 StageSetup::WorldPositionToGridPosition(Vec3 world) { return Vec2(world) / Vec2(GetGridSize()); }

void StageSetup::Setup(const StageData& stage) {
  // Comes before any change, so a refused stage leaves no instance, listener or shelf behind.
  if (const auto fault = FindStageFault(stage)) return Log::Error("{}", *fault);

  *instance = this;
  EventBus::AddListener<GameEvent>(this, &StageSetup::OnGameEvent);
  // Listening starts before the build, so that items announced during it are filed.
  EventBus::AddListener<CreateNewItemEvent>(this, &StageSetup::OnItemCreated);
  _stageData = stage;
  // Settled before the shelves exist, so that `GetSetMapId` gives one answer throughout the build.
  ChooseSetMap();
  MakeShelf(_stageData, true);
  if (cameraFOV) cameraFOV->SetZoomFactor(stage.CameraZoom());
}

void StageSetup::OnDestroy() {
  EventBus::RemoveListener<GameEvent>(this);
  EventBus::RemoveListener<CreateNewItemEvent>(this);
  _shelfWebManager.reset();
}

void StageSetup::ChooseSetMap() {
  const int maps = static_cast<int>(_stageData.MatchableSetMaps().size());
  // Without the setting, or with no maps to draw from, `_setMapId` keeps its value.
  if (FirebaseRemoteConfigHelper::GetInt("random_item_set_mapping", 0) == 1 && maps > 0) {
    _setMapId = Random::Shared().Range(0, maps);
  }
}

Template StageSetup::LoadShelfTemplate(ShelfData::ShelfType type) const {
  return AssetLoadWrapper::LoadShelfTemplate(type);
}

void StageSetup::MakeShelf(const StageData& stage, bool firstBuild) {
  // Belts come first because the shelves below look theirs up by id. The item lists are emptied
  // before the first shelf is set up, or the new items would be filed among the old.
  _conveyorShelfSetup->Setup(*this, stage);
  _createdShelves.clear();
  _itemsGroupedById = {};
  _keyItems.clear();

  for (const ShelfData& data : stage.ShelfData()) {
    auto& shelf = LoadShelfTemplate(data.type).Instantiate<Shelf>(&Object());
    shelf.Setup(data, firstBuild);
    _createdShelves.emplace_back(shelf);
    ConveyorShelf* conveyor = data.HasConveyor() ? _conveyorShelfSetup->GetConveyor(data._conveyorId) : nullptr;
    // Comes after the shelf's own `Setup`, since joining a belt moves the shelf to its pivot
    // there.
    if (conveyor) conveyor->AddShelf(shelf);
  }
  // The length of a loop depends on the number of its shelves, so it has to wait until all have
  // joined.
  for (const Ref<ConveyorShelf>& conveyor : _conveyorShelfSetup->CreatedConveyors()) conveyor->CloseLoop();

  _shelfWebManager = std::make_unique<ShelfWebManager>();
  _shelfWebManager->Setup(_createdShelves);
  onShelvesChanged.Raise();
}

// Takes the stage by value: the coroutine's frame then owns it across the `co_await`, whatever
// becomes of the caller's copy.
Task<> StageSetup::RemakeShelf(StageData stage, Vec3 fxPosition) {
  const Task<> removal = RemoveCurrentShelves(fxPosition);
  co_await removal;
  // `_stageData` still holds the stage given to `Setup`, as a remake does not overwrite it.
  stage.SetConveyorData(_stageData.ConveyorData());
  MakeShelf(stage, false);
}

Task<> StageSetup::RemoveCurrentShelves(Vec3 fxPosition) {
  // Items go while their shelves still exist; the references to the shelves are dropped last.
  for (const Ref<Shelf>& shelf : _createdShelves) shelf->DestroyItems();
  AudioManager::Instance().PlaySfx("doi_vi_tri");
  if (auto* effects = SpecialEffectPoolManager::Instance()) effects->SpawnShuffleEffect(fxPosition);
  _conveyorShelfSetup->RemoveCurrentShelves();
  for (const Ref<Shelf>& shelf : _createdShelves) shelf->Object().Destroy();
  _createdShelves.clear();
  _shelfWebManager.reset();
  co_return;
}

void StageSetup::AddShelf(Shelf& shelf) {
  _createdShelves.emplace_back(shelf);
  onShelvesChanged.Raise();
}

// Hands out the key that was created first among those still usable. It is taken off the list but
// not destroyed, so the caller decides what happens to it. Null when none is left.
MatchableItemBase* StageSetup::GetAKeyAndConsume() {
  // Drops destroyed keys and those already on their way out, so that neither is handed out.
  std::erase_if(_keyItems, [](const auto& key) { return !key || key->IsLeaving(); });
  if (_keyItems.empty()) {
    Log::Error("There is no more keys");
    return nullptr;
  }
  MatchableItemBase* key = _keyItems.front().Get();
  RemoveKey(*key);
  return key;
}

void StageSetup::RemoveKey(const MatchableItemBase& key) { std::erase(_keyItems, &key); }

void StageSetup::OnItemCreated(const CreateNewItemEvent& event) {
  _itemsGroupedById.AddItem(*event.Item);
  if (GameConst::IsKeyItem(event.Item->GetId())) _keyItems.push_back(event.Item);
}

// Refiles the whole group at once. By now the item has its new id, and the group is found under
// its original one.
void StageSetup::OnGameEvent(const GameEvent& event) {
  if (event.EventType != GameEvent::Type::ItemTypeSwapped) return;
  const MatchableItemBase& item = *event.MatchableItem;
  if (!_itemsGroupedById.MoveGroup(item.OriginalItemId(), item.GetId())) {
    Log::Warning("Failed to file items group of id {}", item.OriginalItemId());
  }
}

}  // namespace shelfwise
