/// One stage, as authored in assets/StageData or as dealt anew by a powerup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/stage/conveyor_shelf_data.h"
#include "content/stage/shelf_data.h"
#include "content/stage/stage_objective.h"
#include "engine/json.h"

namespace shelfwise {

/// Map 0 lists the ids that a stage's rows use; any other lists, at the same index, the id shown in its place.
struct StageMatchableSetMap {
  std::vector<std::string> _itemIds;

  static void Fields(auto& self, auto&& field) { field("_itemIds", self._itemIds); }
};

struct StageData {
  static constexpr char SObjectPrefix[] = "Stage_";

  /// The asset's name, such as "Stage_12".
  std::string name;
  std::vector<StageObjective> objectives;
  /// In the order in which the shelves are built.
  std::vector<shelfwise::ShelfData> shelfData;
  float cameraZoom = -1;
  std::vector<ConveyorShelfData> _conveyorData;
  std::vector<StageMatchableSetMap> _matchableSetMaps;

  /// A row is a list of ids, with "" for an empty slot and an object for an entry that needs more.
  static StageData FromJson(const Json& json, std::string_view name);

  const std::vector<StageObjective>& GetObjectives() const { return objectives; }
  const std::vector<shelfwise::ShelfData>& ShelfData() const { return shelfData; }
  float CameraZoom() const { return cameraZoom > 0 ? cameraZoom : 1; }
  const std::vector<ConveyorShelfData>& ConveyorData() const { return _conveyorData; }
  void SetConveyorData(std::vector<ConveyorShelfData> value) { _conveyorData = std::move(value); }
  const std::vector<StageMatchableSetMap>& MatchableSetMaps() const { return _matchableSetMaps; }
  void SetMatchableSetMaps(std::vector<StageMatchableSetMap> value) { _matchableSetMaps = std::move(value); }

  /// The number in the asset's name, or 1 when it has none.
  int GetId() const;
  /// Null when the stage has no maps; map 0 for an id that names none.
  const StageMatchableSetMap* GetMatchableSetMap(int mapId) const;
  /// The id that an authored item shows under that map.
  std::string GetMatchableIdFromSetMap(std::string_view itemId, int mapId) const;

  static void Fields(auto& self, auto&& field) {
    field("objectives", self.objectives);
    field("shelfData", self.shelfData);
    field("cameraZoom", self.cameraZoom);
    field("_conveyorData", self._conveyorData);
    field("_matchableSetMaps", self._matchableSetMaps);
  }
};

}  // namespace shelfwise
