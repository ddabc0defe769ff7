/*
 * Scrolls by moving the content's object along one axis. The offset is not stored but read from
 * the content's position, so it stays true when something else moves the content; it is 0 when the
 * top left corners meet and grows as the content moves up or left. Drags set it and gather
 * velocity, `Update` spends that velocity and pulls back any overscroll, and jumps clear it.
 */
#include "engine/interface/scroll_view.h"

#include "engine/clock.h"
#include "engine/interface/layout_group.h"

namespace shelfwise {
namespace {

constexpr float kWheelStep = 160;         // Units a notch.
constexpr float kOverscrollGrip = 0.35F;  // The share of a drag that counts beyond an end.
constexpr float kVelocitySmoothing = 0.4F;
constexpr float kRestingSpeed = 12;  // Units a second.
constexpr float kRestingDistance = 0.25F;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.8F;
constexpr float kOverscrollFriction = 30;
constexpr float kSpring = 14;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  // Content that fits has a range of 0 and counts as being at its start.
  const float share = Range() > 0 ? Offset() / Range() : 0;
  return horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // The range depends on the content's size, which a waiting layout may still change.
  LayoutGroup::UpdateLayouts();
  JumpTo((horizontal ? position.x : 1 - position.y) * Range());
}

void ScrollView::ScrollTo(const RectTransform& target) {
  LayoutGroup::UpdateLayouts();
  const Vec2 place = Object().ToLocal(target.Object().ToWorld({target.LocalRect().Center(), 0}));
  JumpTo(Offset() + Along(Transform().LocalRect().Center() - place));
}

void ScrollView::OnDrag(const Finger& finger) {
  dragging = true;
  const float offset = Offset();
  float step = Along(Transform().ScreenToLocal(finger.position) - Transform().ScreenToLocal(finger.lastPosition));
  // Judged by where the step would end: at offset 0, a drag of 20 beyond the end moves the content
  // by 7.
  if (offset + step < 0 || offset + step > Range()) step *= kOverscrollGrip;
  SetOffset(offset + step);
  // Blending in 40 percent of each new speed evens out jerky frames; a frame without duration
  // would divide by zero.
  if (Clock::RealDelta() > 0) velocity = glm::mix(velocity, step / Clock::RealDelta(), kVelocitySmoothing);
}

void ScrollView::OnWheel(float notches) { JumpTo(Offset() - notches * kWheelStep); }

void ScrollView::Update() {
  if (dragging) return;
  const float delta = std::min(Clock::RealDelta(), Clock::kMaxDelta);
  const float offset = Offset() + velocity * delta;
  const float inside = glm::clamp(offset, 0.0F, Range());
  // Only the part beyond an end shrinks. In 0.05 seconds the factor is exp(-0.7), about 0.5, so an
  // overscroll of 20 falls to about 10.
  const float beyond = (offset - inside) * std::exp(-kSpring * delta);
  velocity *= std::exp(-(beyond == 0 ? kFriction : kOverscrollFriction) * delta);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // Snaps to the end once close, as the decay alone would never quite arrive.
  SetOffset(std::abs(beyond) < kRestingDistance ? inside : inside + beyond);
}

float ScrollView::Offset() const {
  if (!content) return 0;
  const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
  return Along(Vec2(content->Object().LocalPosition()) + topLeft(content->LocalRect()) -
               topLeft(Transform().LocalRect()));
}

float ScrollView::Range() const {
  if (!content) return 0;
  const Vec2 excess = content->Size() - Transform().Size();
  return std::max(0.0F, horizontal ? excess.x : excess.y);
}

void ScrollView::SetOffset(float offset) {
  if (!content) return;
  // Moves by the difference from the present offset, which leaves the content's place on the other
  // axis alone.
  const float step = offset - Offset();
  content->Object().SetLocalPosition(content->Object().LocalPosition() +
                                     (horizontal ? Vec3(-step, 0, 0) : Vec3(0, step, 0)));
}

void ScrollView::JumpTo(float offset) {
  // Otherwise `Update` would carry the content on from the new place.
  velocity = 0;
  SetOffset(glm::clamp(offset, 0.0F, Range()));
}

}  // namespace shelfwise
