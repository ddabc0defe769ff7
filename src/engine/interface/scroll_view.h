/// Slides a larger child inside its rectangle, by drag (with inertia and springy ends) or by wheel, in real time.
#pragma once

#include "engine/interface/pointer_handler.h"

namespace shelfwise {

/// Its object needs a `Mask` and a `Graphic` that blocks touches. Content shorter than the view rests at its start.
class ScrollView : public PointerHandler {
 public:
  /// A child of this object.
  Ref<RectTransform> content;
  bool horizontal = false;

  /// (0, 1) shows the top left of the content, (1, 0) its bottom right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// Brings something inside the content as near to the middle as the ends allow.
  void ScrollTo(const RectTransform& target);

  void OnPointerDown(const Finger& /*finger*/) override { velocity = 0; }
  bool TakesDrags() const override { return true; }
  void OnDrag(const Finger& finger) override;
  void OnEndDrag(const Finger& /*finger*/) override { dragging = false; }
  void OnWheel(float notches) override;

 protected:
  void Update() override;

 private:
  /// How far the content is scrolled from its start, and how far it can be.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);
  void JumpTo(float offset);
  /// The part of a movement of the content that scrolls it forward.
  float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

  float velocity = 0;
  bool dragging = false;
};

}  // namespace shelfwise
