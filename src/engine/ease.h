/// The shapes that a tween's progress can take.
#pragma once

namespace shelfwise {

/// `Unset` stands for the default, `OutQuad`.
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Maps `t` in [0, 1] to a progress that is 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace shelfwise
