/// A limit within which a stage must be cleared.
#pragma once

namespace shelfwise {

struct StageObjective {
  enum class Type { None = 0, Time = 1, Move = 2 };

  Type stageType = Type::None;
  /// Seconds, or moves.
  float floatValue = 0;

  static void Fields(auto& self, auto&& field) {
    field("stageType", self.stageType);
    field("floatValue", self.floatValue);
  }
};

}  // namespace shelfwise
