/// The measures that the board's rules and its looks share. A shelf's origin is the centre of its floor's top surface.
#pragma once

#include "engine/math.h"

namespace shelfwise::board_geometry {

inline constexpr float kCellWidth = 1.7F;
inline constexpr float kCellHeight = 1.1F;
inline constexpr float kCellBottom = -0.1F;
inline constexpr float kCellCenterY = kCellBottom + kCellHeight / 2;
/// Dispensers may stand two to a cell.
inline constexpr float kDispenserWidth = kCellWidth / 2;
inline constexpr float kSlotSpacing = 0.5F;

inline constexpr float kFrontFaceZ = -0.5F;
inline constexpr float kFrontRowZ = -0.2F;
inline constexpr float kSecondRowZ = 0.27F;
/// The row behind stands on a step, so that it shows over the front row and reads as further in.
inline constexpr float kSecondRowRise = 0.12F;
inline constexpr float kStepFrontZ = 0.04F;
inline constexpr float kBackWallZ = 0.55F;

/// The layers of the colliders.
inline constexpr int kGoodsLayer = 8;
inline constexpr int kDoorLayer = 9;
inline constexpr int kDropLayer = 10;

}  // namespace shelfwise::board_geometry
