/// The constants of the game's rules.
#pragma once

#include <string_view>

#include "content/stage/shelf_data.h"

namespace shelfwise {

struct GameConst {
  static constexpr int ROW_CAPACITY = 3;
  static constexpr int ROW_CAPACITY_SINGLE_SHELF = 1;
  /// How many rows of a shelf are padded to full width.
  static constexpr int MAX_ROW = 3;
  static constexpr int MAX_ROW_SINGLE_SHELF = 10;
  static constexpr int MATCHABLE_PER_SET = 3;
  static constexpr int SCORE_PER_ITEM = 1;
  static constexpr char KEY_ITEM_ID_PREFIX[] = "key";
  static constexpr char DEFAULT_SKIN_ID[] = "skin_1";
  static constexpr int MATCH_ANIM_DURATION_MS = 300;
  /// Seconds from the start of a stage until its goods appear.
  static constexpr float GAME_START_UI_ANIM_DURATION = 0.765F;
  static constexpr float MATCH_ITEM_SPAWN_ANIM_DURATION = 0.4F;
  static constexpr int TIME_ADD_ON_REVIVE_SEC = 60;
  static constexpr int MOVE_ADD_ON_REVIVE = 20;
  /// The last authored stage. Later ones loop over the stages from `LIMIT_STAGE_v2` on.
  static constexpr int LIMIT_STAGE = 100;
  static constexpr int LIMIT_STAGE_v2 = 10;
  /// The item-set map that shows the authored ids.
  static constexpr int SET_MAP_DEFAULT_ID = 0;

  static constexpr bool IsKeyItem(std::string_view id) { return id.starts_with(KEY_ITEM_ID_PREFIX); }
  static constexpr int GetRowCapacity(ShelfData::ShelfType type) {
    return type == ShelfData::ShelfType::Single ? ROW_CAPACITY_SINGLE_SHELF : ROW_CAPACITY;
  }
  static constexpr int GetMaxRow(ShelfData::ShelfType type) {
    return type == ShelfData::ShelfType::Single ? MAX_ROW_SINGLE_SHELF : MAX_ROW;
  }
};

}  // namespace shelfwise
