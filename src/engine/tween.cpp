/*
 * Plays tweens and sequences from one list per run. Constructing a tween for an owner puts its
 * state on the list, and the setters change that shared state. Each `AdvanceTweens` adds the
 * frame's time to a tween's elapsed time and has `Seek` work out the value from the total, not
 * from the step before. A sequence is a tween with children that it seeks itself, so the list
 * passes over them. Tweens that have ended or lost their owner are swept out last.
 */
#include "engine/tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/run_local.h"

namespace shelfwise {

struct detail::TweenState {
  struct Child {
    float at;
    std::shared_ptr<TweenState> tween;
    bool done = false;
  };

  std::shared_ptr<Life> owner;
  float duration = 0;
  float delay = 0;
  // Seconds since the start, the delay included.
  double elapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  std::optional<Curve> curve;
  bool realTime = false;
  bool begun = false;
  bool ended = false;
  // Set only on reaching the end, whereas `ended` is also set by a kill.
  bool completed = false;
  bool inSequence = false;
  std::function<void()> begin;
  std::function<void(float)> apply;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;

  std::vector<Child> children;
  float lastAppendedAt = 0;
  // The loop that the children were last shown in.
  int childrenLoop = 0;

  bool IsActive() const { return !ended && owner->alive; }
  // Leaves out the delay. A negative loop count means endless, so its end is put out of reach.
  float Total() const { return loops < 0 ? std::numeric_limits<float>::max() : duration * static_cast<float>(loops); }

  /// Shows the tween as it is `time` seconds after it was started. True at its end.
  bool Seek(double time);
  void SeekChildren(double time);
  void Advance(double seconds);
  void End();
};

namespace {

using detail::TweenState;

/// Keeps a tween of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

const RunLocal<std::vector<std::shared_ptr<TweenState>>> running;

}  // namespace

bool TweenState::Seek(double time) {
  time -= delay;
  if (time < -kTimeTolerance) return false;
  if (!std::exchange(begun, true)) {
    onStart();
    // `onStart` may have killed the tween, hence the second check.
    if (begin && IsActive()) begin();
  }

  // A tween without length is over at once, unless it loops for ever.
  const bool atEnd = time >= Total() - kTimeTolerance || (duration <= 0 && loops >= 0);
  // With duration 2 and 3 loops, time 2.5 is loop 1 at 0.5, so t is 0.25, or 0.75 for a Yoyo. At
  // the end the last loop, 2, is used, because 6 / 2 would give a loop 3 that does not exist and
  // turn a Yoyo the wrong way.
  const int loop = atEnd ? std::max(loops - 1, 0) : duration > 0 ? static_cast<int>(time / duration) : 0;
  const double inLoop = atEnd ? duration : time - static_cast<double>(loop) * duration;

  if (apply && IsActive()) {
    float t = atEnd || duration <= 0 ? 1 : static_cast<float>(inLoop / duration);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
  }
  // On entering a new loop, the children are first brought to the end of the old one so that none
  // misses its completion, then made ready to play again. A long frame that passes several loops
  // does this once.
  if (std::exchange(childrenLoop, loop) != loop) {
    SeekChildren(duration);
    for (Child& child : children) child.done = false;
  }
  SeekChildren(inLoop);
  if (IsActive()) onUpdate();
  return atEnd;
}

void TweenState::SeekChildren(double time) {
  // Goes by index and works on a copy, because a callback may add children and move the vector, or
  // kill this tween.
  for (std::size_t i = 0; i < children.size() && IsActive(); ++i) {
    const Child child = children[i];
    if (child.done || !child.tween->IsActive() || !child.tween->Seek(time - child.at)) continue;
    // The child is marked done, not ended, so that the next loop can seek it again.
    children[i].done = true;
    child.tween->completed = true;
    child.tween->onComplete();
  }
}

void TweenState::Advance(double seconds) {
  elapsed += seconds;
  // A callback inside `Seek` may have killed the tween, which then does not count as completed.
  if (!Seek(elapsed) || !IsActive()) return;
  completed = true;
  // Ended before the callback, which therefore sees an inactive tween.
  End();
  onComplete();
}

void TweenState::End() {
  ended = true;
  for (Child& child : children) child.tween->End();
}

void detail::AdvanceTweens() {
  auto& tweens = *running;
  const std::size_t count = tweens.size();  // One started by another's callback begins in the next frame.
  for (std::size_t i = 0; i < count; ++i) {
    // The copy keeps the state alive and in place if a callback starts a tween and the vector
    // grows.
    const auto tween = tweens[i];
    if (tween->inSequence || !tween->IsActive()) continue;
    try {
      tween->Advance(tween->realTime ? Clock::RealDelta() : Clock::Delta());
    } catch (...) {
      LogCurrentException();
      // Otherwise it could throw again in every frame.
      tween->End();
    }
  }
  std::erase_if(tweens, [](const auto& tween) {
    if (tween->IsActive()) return false;
    // A tween whose owner died is inactive but not yet ended; this passes the end on to its
    // children, which may have other owners.
    tween->End();
    return true;
  });
}

Tween::Tween(const Owner& owner, float duration, std::function<void()> begin, std::function<void(float)> apply)
    : state(std::make_shared<TweenState>()) {
  state->owner = owner.Life();
  state->duration = std::max(duration, 0.0F);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  // The list holds the state, so the tween plays on when its handle is dropped.
  running->push_back(state);
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (state) state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(seconds, 0.0F);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state) return *this;
  state->loops = count == 0 ? 1 : count;
  state->loopType = type;
  return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
  if (state) state->realTime = realTime;
  return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
  if (state) state->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (state) state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsActive(); }
float Tween::Duration() const { return state ? state->Total() : 0; }
bool Tween::await_resume() const { return state && state->completed; }

void Tween::Kill() const {
  if (state) state->End();
}

void Tween::Complete() const {
  if (!IsActive()) return;
  // A callback may destroy the object that stores this handle.
  const auto held = state;
  if (held->loops < 0) held->loops = 1;
  // Past the end however much has already elapsed: a delay of 1 and two loops of 2 seconds end at
  // 5, and this adds 6.
  held->Advance(held->delay + held->Total() + 1);
}

Sequence::Sequence(const Owner& owner) : Tween(owner, 0, nullptr, nullptr) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (!state || !tween.state) return *this;
  tween.state->inSequence = true;
  // An endless child would leave the sequence without an end.
  if (tween.state->loops < 0) tween.state->loops = 1;
  state->children.push_back({at, tween.state});
  // Grows to the child's end: placed at 1 with a delay of 0.5 and a total of 2, it needs 3.5.
  state->duration = std::max(state->duration, at + tween.state->delay + tween.state->Total());
  return *this;
}

// Appending 2 seconds and then 3 places them at 0 and 2; a `Join` after that also starts at 2.
Sequence Sequence::Append(const Tween& tween) const {
  if (state) state->lastAppendedAt = state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(state ? state->lastAppendedAt : 0, tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  if (!state) return *this;
  // A `Join` after this starts together with the interval, not after it.
  state->lastAppendedAt = state->duration;
  state->duration += std::max(seconds, 0.0F);
  return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  if (!state) return *this;
  Tween call;
  // Made without the listing constructor, so that only the sequence drives it. With no duration,
  // it completes as soon as its time is reached.
  call.state = std::make_shared<TweenState>();
  call.state->owner = state->owner;
  return Append(call.OnComplete(std::move(callback)));
}

Tween tween::Delay(const Owner& owner, float seconds, Callback<> callback) {
  return Tween(owner, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

void tween::KillAll(const Owner& owner) {
  for (const auto& tween : *running) {
    // Only marks them as ended; `AdvanceTweens` does the removal, so a callback may call this
    // while the list is being walked.
    if (tween->owner == owner.Life()) tween->End();
  }
}

}  // namespace shelfwise
