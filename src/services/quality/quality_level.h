/// The graphics quality levels.
#pragma once

#include <string_view>

namespace shelfwise {

enum class QualityLevel { VeryLow, Low, Medium, High };
enum class AntiAliasLevel { None = 0, Msaa2x = 2, Msaa4x = 4 };

/// The level for devices with up to `MemorySize` megabytes of graphics memory, and the frame rate expected at it.
struct QualityMemoryThreshold {
  int MemorySize = 0;
  int TargetFps = -1;
  shelfwise::QualityLevel QualityLevel = shelfwise::QualityLevel::VeryLow;
};

std::string_view ToString(QualityLevel level);

}  // namespace shelfwise
