/// The ideas that a stage can use beyond plain sorting, and the stages that introduce them.
#pragma once

#include <array>
#include <string_view>

#include "tools/stages/model/stage.h"

namespace shelfwise::stages {

/// A set of `Idea` bits.
using Ideas = unsigned;

enum Idea : Ideas {
  kKeys = 1 << 0,
  kClock = 1 << 1,
  kMoveLimit = 1 << 2,
  kDispensers = 1 << 3,
  kWebs = 1 << 4,
  kDoors = 1 << 5,
  kHorizontalBelts = 1 << 6,
  kVerticalBelts = 1 << 7,
  kColourless = 1 << 8,
};

struct Introduction {
  Idea idea;
  int stage;
  std::string_view name;
};

inline constexpr std::array<Introduction, 9> kIntroductions{{
    {kKeys, 7, "keys"},
    {kClock, 8, "clock"},
    {kMoveLimit, 9, "move limit"},
    {kDispensers, 12, "dispensers"},
    {kWebs, 16, "webs"},
    {kDoors, 21, "doors"},
    {kHorizontalBelts, 26, "horizontal belts"},
    {kVerticalBelts, 33, "vertical belts"},
    {kColourless, 41, "colourless goods"},
}};

Ideas IdeasOf(const Stage& stage);

/// The idea that the stage of this number introduces, or null.
const Introduction* IntroductionAt(int stageNumber);

}  // namespace shelfwise::stages
