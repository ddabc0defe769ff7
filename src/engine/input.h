/// Fingers and keys, as they stand in this frame.
#pragma once

#include <span>
#include <string>

#include "engine/math.h"
#include "engine/signal.h"

namespace shelfwise {

struct Finger {
  /// New for each touch, never reused in a run.
  int id = 0;
  Vec2 position;
  Vec2 lastPosition;  ///< In the frame before.
  Vec2 startPosition;
  bool down = false;  ///< Touched in this frame.
  bool up = false;    ///< Lifted in this frame, which is its last. Never in the frame it touched.
  /// With `up`: taken away (focus lost, app paused) rather than lifted, so nothing should be tapped or dropped.
  bool cancelled = false;
  bool startedOverInterface = false;

  Vec2 Delta() const { return position - lastPosition; }
};

enum class Key { Escape, Enter, Backspace };

class Input {
 public:
  static std::span<Finger> Fingers();
  /// The finger with that id, or null once it is gone.
  static const Finger* FindFinger(int id);
  /// Raised after the interface has had its turn.
  static Signal<const Finger&>& OnFingerDown();
  static Signal<const Finger&>& OnFingerUp();

  /// Whether the key went down in this frame. `Escape` is the back key.
  static bool KeyDown(Key key);
  static const std::string& TypedText();
  /// Notches that the wheel was turned away from the user in this frame, and where the pointer was.
  static float Wheel();
  static Vec2 WheelPosition();

  // What the host reports; it takes effect in the next frame. `pointer` is the host's own number for a finger.

  static void Press(std::int64_t pointer, Vec2 position);
  static void Move(std::int64_t pointer, Vec2 position);
  static void Release(std::int64_t pointer);
  static void CancelFingers();
  static void PressKey(Key key);
  static void Type(std::string text);
  static void TurnWheel(float notches, Vec2 position);

 private:
  friend class Player;
  static void BeginFrame();
  static void RaiseFingerEvents();
};

}  // namespace shelfwise
