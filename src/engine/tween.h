/// Tweens: a value changed over time.
///
/// A tween starts at its next turn in a frame, takes its start value when its delay is over, and ends with its owner
/// (the target, unless another is named). It goes on while its object is inactive.
#pragma once

#include <functional>
#include <memory>

#include "engine/callback.h"
#include "engine/color.h"
#include "engine/curve.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/task.h"

namespace shelfwise {

class SceneObject;
namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// A handle; dropping it leaves the tween running. Every operation on an empty or ended one does nothing.
class Tween {
 public:
  Tween() = default;
  /// `begin` runs once, when the delay is over; `apply` gets the eased progress.
  Tween(const Owner& owner, float duration, std::function<void()> begin, std::function<void(float)> apply);

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// `count` plays in all; each way of a yoyo is one.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetRealTime(bool realTime = true) const;
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  bool IsActive() const;
  /// Of all its loops, without the delay.
  float Duration() const;
  /// Stops where it is, with no completion call.
  void Kill() const;
  /// Jumps to the end and completes.
  void Complete() const;

  /// Awaiting goes on when the tween has completed (true) or was killed (false).
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    frame.promise().state->condition = [this] { return !IsActive(); };
    return frame.promise().Suspend(frame, detail::TaskState::Wait::Tween);
  }
  bool await_resume() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> state;
};

/// Tweens on one time line, which takes over their time base. Set a tween up before adding it. A sequence loops by
/// restarting.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Owner& owner);

  /// After everything added so far.
  Sequence Append(const Tween& tween) const;
  /// Together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> callback) const;
};

namespace tween {

/// From whatever `get` answers at the start. `T` is a number, a vector or a colour.
template <class T, class Get, class Set>
Tween To(const Owner& owner, Get get, Set set, T to, float duration) {
  auto from = std::make_shared<T>();
  return Tween(
      owner, duration, [from, get] { *from = get(); },
      [from, set, to](float t) { set(t == 1 ? to : *from + (to - *from) * t); });
}

template <class T, class Set>
Tween Value(const Owner& owner, T from, T to, float duration, Set set) {
  const auto start = [from] { return from; };
  return To(owner, start, set, to, duration);
}

/// Of anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float to, float duration) {
  return To(
      target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, duration);
}

/// Of anything with `Tint` and `SetTint`.
template <class Target>
Tween Tint(Target& target, Color to, float duration) {
  return To(
      target, [&target] { return target.Tint(); }, [&target](Color tint) { target.SetTint(tint); }, to, duration);
}

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
/// Moves to a world position in `jumps` arcs that rise `height` above the straight line.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// To local Euler angles, each the short way round.
Tween Rotate(SceneObject& object, Vec3 toDegrees, float duration);
/// By Euler angles, which may exceed a full turn.
Tween RotateBy(SceneObject& object, Vec3 degrees, float duration);

/// Kicks by `punch` and dies away to where it began. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how
/// far it swings to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);

/// Calls `callback` after `seconds`.
Tween Delay(const Owner& owner, float seconds, Callback<> callback);

/// Kills every tween of that owner.
void KillAll(const Owner& owner);

}  // namespace tween

namespace detail {
void AdvanceTweens();
}

}  // namespace shelfwise
