/// What a particle effect is made of: layers of flat pictures thrown out in the plane of their emitter.
///
/// The JSON members are named as the fields. A range is `[least, most]` or one number; a curve over life is a list
/// of evenly spaced values. Lengths are in the emitter's own units.
#pragma once

#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/graphics/picture.h"
#include "engine/json.h"
#include "engine/math.h"

namespace shelfwise {

struct ParticleLayer {
  Picture picture;  ///< None draws squares.
  bool additive = false;

  float delay = 0;     ///< Seconds before the layer starts.
  int burst = 0;       ///< Particles at its start.
  float rate = 0;      ///< Particles a second from then on,
  float duration = 0;  ///< for this long, or until stopped when the effect loops.

  Vec2 lifetime{1};
  Vec2 offset{0};          ///< The centre of where they start.
  Vec2 area{0};            ///< The width and height of where they start.
  Vec2 radius{0};          ///< How far along its direction each one starts.
  Vec2 direction{0, 360};  ///< Degrees anticlockwise from the right.
  Vec2 speed{0};
  float gravity = 0;  ///< Downward.
  float drag = 0;     ///< The speed falls to 1/e in 1/drag seconds.

  Vec2 size{1};                ///< The width; the height follows the picture.
  Vec2 angle{0};               ///< Degrees.
  Vec2 spin{0};                ///< Degrees a second.
  Vec2 flutter{0};             ///< Turns a second about the picture's own x axis, as paper tumbles.
  bool alongVelocity = false;  ///< The picture's right side leads.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  std::vector<Color> colorOverLife{kWhite};
};

struct ParticleRecipe {
  std::vector<ParticleLayer> layers;  ///< From back to front.
  bool loop = false;

  /// Throws a `std::exception` when the recipe is malformed.
  static ParticleRecipe FromJson(const Json& json, std::string_view name);

  /// Seconds until the last particle of one play is certainly gone.
  float Duration() const;
};

}  // namespace shelfwise
