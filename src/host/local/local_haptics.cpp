/*
 * Turns presets into names and keeps the latest 64 vibrations, dropping the oldest.
 */
#include "host/local/local_haptics.h"

#include <array>

namespace shelfwise {

constexpr std::size_t kRemembered = 64;

void LocalHaptics::PlayPreset(HapticPreset preset) {
  // Indexed by the preset's value, so the order must match `HapticPreset`. A value above 8 makes
  // `at` raise `std::out_of_range`.
  constexpr std::array kNames = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                 "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
  Remember(kNames.at(static_cast<std::size_t>(preset)));
}

void LocalHaptics::Remember(std::string vibration) {
  recent.push_back(std::move(vibration));
  if (recent.size() > kRemembered) recent.pop_front();
}

}  // namespace shelfwise
