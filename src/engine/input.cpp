/*
 * Gathers what the host reports and turns it into a state that holds still for one frame. Finger
 * reports wait in a queue, which `BeginFrame` applies in order until one must wait; keys, text and
 * wheel gather in `nextKeys` and are swapped in whole. `RaiseFingerEvents` then reads the flags
 * that `BeginFrame` left, so it has to come later in the same frame.
 */
#include "engine/input.h"

#include <map>
#include <utility>

#include "engine/key_shield.h"
#include "engine/player.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

struct Report {
  enum class Kind { Press, Move, Release, Cancel };
  Kind kind;
  int finger;
  Vec2 position;
};

struct Keys {
  unsigned pressed = 0;
  std::string text;
  float wheel = 0;
  Vec2 wheelPosition;
};

struct State {
  // Holds just the pointers that touch now, so a move or release of another pointer is dropped.
  std::map<std::int64_t, int> fingerOfPointer;
  int lastFinger = 0;
  std::vector<Report> reports;
  std::vector<Finger> fingers;
  Keys keys;
  Keys nextKeys;
  Signal<const Finger&> onFingerDown;
  Signal<const Finger&> onFingerUp;
};
const RunLocal<State> state;

Finger* Find(int id) {
  for (Finger& finger : state->fingers) {
    if (finger.id == id) return &finger;
  }
  return nullptr;
}

/// False when the report must wait for the next frame, so that even the quickest tap is seen to touch and then to lift.
bool Apply(const Report& report) {
  if (report.kind == Report::Kind::Press) {
    for (const Finger& other : state->fingers) {
      // A new touch never shares a frame with a lift.
      if (other.up) return false;
    }
    state->fingers.push_back({report.finger, report.position, report.position, report.position, true});
    return true;
  }
  // Never null: the press was queued earlier, and once a lift is queued the pointer is unmapped,
  // so no later report names this finger.
  Finger& finger = *Find(report.finger);
  // A press, move and release reported together take two frames: the press in the first, the move
  // and lift in the second.
  if (finger.down) return false;
  if (report.kind == Report::Kind::Move) {
    finger.position = report.position;
  } else {
    finger.up = true;
    finger.cancelled = report.kind == Report::Kind::Cancel;
  }
  return true;
}

/// No frame runs in the background, so what was reported there would act on the return.
bool InBackground() { return Player::Current().Paused(); }

// `Escape` is 1, `Enter` 2 and `Backspace` 4, so one number holds any set of keys.
unsigned Bit(Key key) { return 1U << static_cast<unsigned>(key); }

}  // namespace

std::span<Finger> Input::Fingers() { return state->fingers; }
const Finger* Input::FindFinger(int id) { return Find(id); }
Signal<const Finger&>& Input::OnFingerDown() { return state->onFingerDown; }
Signal<const Finger&>& Input::OnFingerUp() { return state->onFingerUp; }
bool Input::KeyDown(Key key) { return (state->keys.pressed & Bit(key)) != 0 && !KeyShield::AnyLive(); }
const std::string& Input::TypedText() { return state->keys.text; }
float Input::Wheel() { return state->keys.wheel; }
Vec2 Input::WheelPosition() { return state->keys.wheelPosition; }

void Input::Press(std::int64_t pointer, Vec2 position) {
  if (InBackground()) return;
  // If the pointer is still held, its old finger is lifted first; overwriting the map entry alone
  // would leave that finger down for good.
  Release(pointer);
  const int finger = state->fingerOfPointer[pointer] = ++state->lastFinger;
  state->reports.push_back({Report::Kind::Press, finger, position});
}

void Input::Move(std::int64_t pointer, Vec2 position) {
  const auto held = state->fingerOfPointer.find(pointer);
  if (held != state->fingerOfPointer.end()) state->reports.push_back({Report::Kind::Move, held->second, position});
}

// Works in the background too, so that a finger held when the app pauses can still end.
void Input::Release(std::int64_t pointer) {
  const auto held = state->fingerOfPointer.extract(pointer);
  if (held) state->reports.push_back({Report::Kind::Release, held.mapped()});
}

void Input::CancelFingers() {
  // The map is emptied as well, so a later release of the same pointer adds no second lift.
  for (const auto& [pointer, finger] : std::exchange(state->fingerOfPointer, {})) {
    state->reports.push_back({Report::Kind::Cancel, finger});
  }
}

void Input::PressKey(Key key) {
  if (!InBackground()) state->nextKeys.pressed |= Bit(key);
}
void Input::Type(std::string text) { state->nextKeys.text += text; }

void Input::TurnWheel(float notches, Vec2 position) {
  state->nextKeys.wheel += notches;
  state->nextKeys.wheelPosition = position;
}

void Input::BeginFrame() {
  State& s = *state;
  s.keys = std::exchange(s.nextKeys, {});
  // Must come before the reports: a finger still marked `up` would hold back each new press.
  std::erase_if(s.fingers, [](const Finger& finger) { return finger.up; });
  for (Finger& finger : s.fingers) {
    finger.down = false;
    // Taken before the moves are applied, so that `Delta` covers all of this frame's moves
    // together.
    finger.lastPosition = finger.position;
  }
  auto next = s.reports.begin();
  while (next != s.reports.end() && Apply(*next)) ++next;
  // The first report that had to wait stays at the front, with all after it in their order.
  s.reports.erase(s.reports.begin(), next);
}

void Input::RaiseFingerEvents() {
  for (const Finger& finger : state->fingers) {
    if (finger.down) state->onFingerDown.Raise(finger);
    if (finger.up) state->onFingerUp.Raise(finger);
  }
}

}  // namespace shelfwise
