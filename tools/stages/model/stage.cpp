/*
 * Counts the entries in all rows, front and behind, that are neither empty nor keys.
 */
#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

int Stage::GoodsCount() const {
  int count = 0;
  for (const ShelfPlan& shelf : shelves) {
    for (const auto& row : shelf.rows) {
      for (const Entry& entry : row) count += !entry.id.empty() && !IsKeyId(entry.id);
    }
  }
  return count;
}

}  // namespace shelfwise::stages
