/// What the powerups show while they work.
#pragma once

#include "engine/template.h"

namespace shelfwise {

class AdditionalShelf;
class MatchWand;
class MultiplyIncome;
class PowerupMagnet;
class RearrangeStage;
class TimeBooster;

/// The sort orders of the powerups' canvases: over the counters, under every stacked popup.
namespace powerup_order {
inline constexpr int kBoosterPopup = 2;
inline constexpr int kUnlockDialog = 3;
inline constexpr int kFlyingIcon = 6;
}  // namespace powerup_order

/// Each adds its parts below the powerup, which must have its `data`, and wires them.
void Dress(MatchWand& wand);
void Dress(PowerupMagnet& magnet);
void Dress(RearrangeStage& shuffle);
void Dress(AdditionalShelf& extraShelf);
/// These two fly to the counter that they improve, if there is one.
void Dress(TimeBooster& booster, SceneObject* clockCounter);
void Dress(MultiplyIncome& multiplier, SceneObject* coinCounter);

/// A burst of stars for a button that an icon has landed on. It destroys itself.
Template ButtonSparkleTemplate();

}  // namespace shelfwise
