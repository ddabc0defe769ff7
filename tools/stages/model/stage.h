/// A stage as the stage tools see it: what a file under assets/StageData holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shelfwise::stages {

inline constexpr int kStageCount = 100;
inline constexpr int kHandMadeStages = 10;
inline constexpr int kSetSize = 3;
inline constexpr int kRowSlots = 3;
inline constexpr int kVisibleRows = 2;

inline bool IsKeyId(std::string_view id) { return id.starts_with("key"); }

/// One slot of a row; an empty id is an empty slot.
struct Entry {
  std::string id;
  bool colourless = false;
};

struct GridPoint {
  double x = 0;
  double y = 0;
  bool operator==(const GridPoint&) const = default;
};

/// Numbered as in the stage files.
enum class ShelfStyle { Cabinet, Open, Dispenser };

struct ShelfPlan {
  ShelfStyle style = ShelfStyle::Cabinet;
  GridPoint grid;
  int lock = 0;
  int web = 0;
  bool door = false;
  int belt = 0;                          ///< The id of the belt it rides on; 0 for a standing shelf.
  std::vector<std::vector<Entry>> rows;  ///< From the front.

  bool IsDispenser() const { return style == ShelfStyle::Dispenser; }
  bool IsBlocked() const { return lock > 0 || web > 0 || door; }
  int Slots() const { return IsDispenser() ? 1 : kRowSlots; }
};

struct Belt {
  int id = 0;
  GridPoint speed;
  GridPoint grid;

  bool IsVertical() const { return speed.x == 0; }
};

struct Stage {
  int number = 0;
  int seconds = 0;    ///< 0 without a clock.
  int moveLimit = 0;  ///< 0 without one.
  std::vector<ShelfPlan> shelves;
  std::vector<Belt> belts;
  std::vector<std::vector<std::string>> setMaps;

  /// The goods on the board, keys aside: the score that wins.
  int GoodsCount() const;
};

}  // namespace shelfwise::stages
