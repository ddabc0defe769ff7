/// Adds to the cloud's entry what a record earned while it held only defaults, before the entry takes its place.
#pragma once

namespace shelfwise {

struct UserInventoryData;
struct UserStageProgressData;
struct UserSkinData;

/// Only what plainly adds up: counts (an amount below its starting one was spent), stages won, advertisements watched
/// towards a skin, and the further of the two stages to play next. The rest is the entry's.
void AddEarnedSinceDefaults(UserInventoryData& entry, const UserInventoryData& record);
void AddEarnedSinceDefaults(UserStageProgressData& entry, const UserStageProgressData& record);
void AddEarnedSinceDefaults(UserSkinData& entry, const UserSkinData& record);

}  // namespace shelfwise
