/// Keyframed movement of one object, relative to its rest pose.
///
///     {"loop": true,
///      "position": [[0, 0, 0, 0], [0.2, 0, 0.1, 0], [0.4, 0, 0, 0]],
///      "rotation": [[0, 0, 0, -8], [0.2, 0, 0, 8], [0.4, 0, 0, -8]],
///      "scale": [[0, 1], [0.2, 1.1, 0.9, 1.1], [0.4, 1]]}
///
/// A key is a time in seconds and then x, y and z, or one number for all three. Positions are added, rotations are
/// degrees and scales multiply. The movement is smooth and never overshoots a key; `"linear": true` keeps an even
/// pace between keys, as a spin needs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"

namespace shelfwise {

struct Clip {
  struct Key {
    float time = 0;
    Vec3 value{0};
  };
  using Track = std::vector<Key>;  ///< By rising time. An empty one leaves its property alone.

  struct Pose {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool operator==(const Pose&) const = default;
  };

  Track position;
  Track rotation;
  Track scale;
  bool loop = false;
  bool linear = false;

  /// Throws a `std::exception` when the clip is malformed.
  static Clip FromJson(const Json& json, std::string_view name);

  /// The time of the last key.
  float Duration() const;
  Pose Sample(float time) const;
};

}  // namespace shelfwise
