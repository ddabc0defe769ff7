/// A slide whose places are offsets from where the object was put.
#pragma once

#include "toolkit/animation/simple_anim_slide.h"

namespace shelfwise {

/// A hide lasts `timeDuration`.
class SimpleAnimSlideRelative : public SimpleAnimSlide {
 public:
  enum class MoveType { LocalPosition, Relative };

  MoveType moveType = MoveType::Relative;

 protected:
  void Initialize() override {
    SimpleAnimSlide::Initialize();
    initialPos = Value();
  }

  Vec3 HiddenValue() const override { return Place(posStart); }
  Vec3 ShownValue() const override { return Place(posEnd); }
  float HideSeconds() const override { return NeverInstant(timeDuration); }

 private:
  Vec3 Place(Vec2 position) const { return {moveType == MoveType::Relative ? initialPos + position : position, 0}; }

  Vec2 initialPos{0};
};

}  // namespace shelfwise
