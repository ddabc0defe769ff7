/*
 * Computes eased progress from a few "in" curves. `Out` turns a curve around, and `InOut` joins a
 * half-size copy to its turned twin, so a new shape needs only its "in" form.
 */
#include "engine/ease.h"

#include <cmath>

#include "engine/math.h"

namespace shelfwise {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158F;  // Ten per cent.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The swing grows as 2^(10(t - 1)), which is still about 0.001 at 0; `Evaluate` answers the ends
// itself, so they are exact.
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3F); }
// The absolute value folds each downward swing up into another bounce.
float Bounce(float t) { return t * t * std::abs(std::cos((1 - t) * 3.5F * kPi * (1 - 0.5F * t))); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::Unset:
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Out(Bounce, t);
  }
  // clang-format on
  return t;
}

}  // namespace shelfwise
