/// The clone, which turns up to three kinds of goods near the front into copies of one more.
#pragma once

#include <string>
#include <vector>

#include "board/powerups/powerup_base.h"
#include "board/powerups/powerup_util.h"

namespace shelfwise {

class SwapMatchableToClone : public PowerupBase {
 public:
  static constexpr float TotalSwapAnimDuration = 1;
  /// The two phases of a good's swap that come before its new model shows.
  static constexpr float AnimDuration_1 = 0.2F;
  static constexpr float AnimDuration_2 = 0.5F;

  /// Starts the work and ends at once.
  Task<bool> Use() override;

 private:
  Task<> Transform(std::string templateId, std::vector<PowerupUtil::Items> sets);
};

}  // namespace shelfwise
