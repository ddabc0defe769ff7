/// The haptics package: vibrations with a shape.
#pragma once

#include <string>
#include <vector>

namespace shelfwise {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// An authored pattern: the strength, from 0 to 1, at moments from its start.
struct HapticClip {
  struct Point {
    float seconds = 0;
    float amplitude = 0;
  };
  std::string name;
  std::vector<Point> envelope;
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void PlayPreset(HapticPreset preset) = 0;
  virtual void Play(const HapticClip& clip) = 0;
};

}  // namespace shelfwise
