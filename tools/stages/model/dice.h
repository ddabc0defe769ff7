/// Seeded chance that gives the same numbers with every compiler and standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace shelfwise::stages {

class Dice {
 public:
  explicit Dice(uint64_t seed) : state(seed) {}

  /// Scrambles a number so that near inputs give unrelated outputs (the SplitMix64 finaliser).
  static uint64_t Mix(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
  }

  uint64_t Next() { return Mix(state += 0x9e3779b97f4a7c15); }

  /// From 0 to `count` - 1.
  int Below(size_t count) { return static_cast<int>(((Next() >> 32) * count) >> 32); }
  /// Both ends included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }

  template <typename T>
  void Shuffle(std::vector<T>& values) {
    for (size_t left = values.size(); left > 1; --left) std::swap(values[left - 1], values[Below(left)]);
  }

 private:
  uint64_t state;
};

}  // namespace shelfwise::stages
