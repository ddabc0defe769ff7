/// Random numbers that are the same for the same seed on every machine.
#pragma once

#include <cstdint>

namespace shelfwise {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// The run's generator, seeded by the `Player`.
  static Random& Shared();

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 up to but not including 1.
  float Value();

 private:
  std::uint64_t state;
};

}  // namespace shelfwise
