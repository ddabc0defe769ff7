/// An authored function of time: a smooth line through keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace shelfwise {

class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  /// The keys come in order of time. Two keys make a straight line.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

  /// Never overshoots the keys, and holds the first and last value outside them. A curve with no key is 0.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

 private:
  float Slope(std::size_t key) const;

  std::vector<Key> keys;
};

}  // namespace shelfwise
