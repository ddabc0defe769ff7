/// Small stages for the stage tools' tests, written as text.
#pragma once

#include <sstream>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// Shelves such as "a a _ | b b b", stacked from the middle down. One with rows of one slot is a dispenser.
inline Stage SmallStage(std::initializer_list<const char*> shelves) {
  Stage stage{.number = 1};
  for (const char* text : shelves) {
    ShelfPlan shelf{.grid = {0, -static_cast<double>(stage.shelves.size())}, .rows = {{}}};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "|") {
        shelf.rows.emplace_back();
      } else {
        shelf.rows.back().push_back({word == "_" ? "" : word});
      }
    }
    if (shelf.rows.front().size() == 1) shelf.style = ShelfStyle::Dispenser;
    stage.shelves.push_back(shelf);
  }
  return stage;
}

}  // namespace shelfwise::stages
