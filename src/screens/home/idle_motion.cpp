/*
 * Starts looping tweens on pieces of the interface or objects of the world and leaves them
 * running. Each function reads or sets the starting pose when it is called, so place the piece
 * beforehand.
 */
#include "screens/home/idle_motion.h"

#include "engine/interface/graphic.h"
#include "engine/tween.h"

namespace shelfwise::idle {
namespace {

/// The share of a fall that each of its fades takes.
constexpr float kFadeShare = 0.1F;
constexpr float kEyesOpenSeconds = 3.4F;
constexpr float kLidSeconds = 0.09F;
constexpr Vec3 kEyesShut{1, 0.1F, 1};
constexpr float kHopHeight = 0.07F;
constexpr float kHopSeconds = 0.3F;

// A yoyo plays every second loop backwards, so one loop is one way and the piece never jumps.
void BackAndForth(const Tween& tween) { tween.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo); }

}  // namespace

void Sway(ui::Node piece, float degrees, float seconds) {
  // Starts at one extreme, which replaces any angle the piece had; a negative `degrees` starts
  // from the other side.
  piece->SetLocalEuler({0, 0, -degrees});
  BackAndForth(tween::Rotate(*piece, {0, 0, degrees}, seconds));
}

void Drift(ui::Node piece, Vec2 offset, float seconds) {
  BackAndForth(tween::LocalMove(*piece, piece->LocalPosition() + Vec3(offset, 0), seconds));
}

void Fall(ui::Node piece, float distance, float seconds) {
  Graphic& graphic = *piece->Get<Graphic>();
  const auto apply = [&graphic, distance, top = piece->LocalPosition()](float share) {
    graphic.Object().SetLocalPosition(top - Vec3(0, distance * share, 0));
    // The smallest of the three wins: at a share of 0.05 or 0.95 the alpha is 0.5, and from 0.1 to
    // 0.9 it is 1. It is 0 at both ends, which hides the jump back to the top.
    graphic.SetAlpha(std::min({share / kFadeShare, (1 - share) / kFadeShare, 1.0F}));
  };
  tween::Value(graphic, 0.0F, 1.0F, seconds, apply).SetEase(Ease::Linear).SetLoops(kLoopForever);
}

void Blink(ui::Node eyes) {
  Sequence(*eyes)
      .AppendInterval(kEyesOpenSeconds)
      .Append(tween::Scale(*eyes, kEyesShut, kLidSeconds))
      .Append(tween::Scale(*eyes, 1, kLidSeconds))
      .SetLoops(kLoopForever);
}

void Hop(SceneObject& object, float delay, float period) {
  Sequence(object)
      .Append(tween::Jump(object, object.Position(), kHopHeight, 1, kHopSeconds))
      .AppendInterval(period - kHopSeconds)
      .SetDelay(delay)
      .SetLoops(kLoopForever);
}

}  // namespace shelfwise::idle
