/*
 * Plays the drag as a routine: rest at the start, press, glide to the end, release and rest, then
 * begin again if repeating. Setup replaces a running show and Stop hides it; both go through Halt,
 * which ends the routine and its tween together.
 */
#include "board/hints/hint_hand.h"

#include "engine/graphics/camera.h"
#include "engine/interface/rect_transform.h"
#include "toolkit/utils/screen_utils.h"

namespace shelfwise {

namespace {

constexpr float kRestSeconds = 1;
constexpr float kPressSeconds = 0.5F;

}  // namespace

void HintHand::Initialize() {
  // Setup may run before Awake, so both call this and the first call finds the parent.
  if (!_parentRectTransf) _parentRectTransf = handTransform->Object().Parent()->Get<RectTransform>();
}

void HintHand::Setup(Vec3 begin, Vec3 end) {
  Initialize();
  _begin = begin;
  _end = end;
  Object().SetActive(true);
  Halt();
  _coAnim = StartRoutine(Animate());
}

void HintHand::Stop() {
  Halt();
  Object().SetActive(false);
}

void HintHand::Halt() {
  _coAnim.Cancel();
  _moveTween.Kill();
}

void HintHand::SetPhase(AnimPhase phase) {
  idleHandImage->SetActive(phase == AnimPhase::Idle);
  touchHandImage->SetActive(phase == AnimPhase::Touch);
}

Vec3 HintHand::ToHandPosition(Vec3 worldPoint) const {
  const Ref<Camera> camera = Camera::Main();
  // The result is in the parent's own plane, which is why it is set as a local position.
  return {ScreenUtils::ConvertWorldToScreenPoint(*_parentRectTransf, worldPoint, *camera), 0};
}

Task<> HintHand::Animate() {
  do {
    handTransform->Object().SetLocalPosition(ToHandPosition(_begin));
    SetPhase(AnimPhase::Idle);
    co_await GameSeconds(kRestSeconds);
    SetPhase(AnimPhase::Touch);
    co_await GameSeconds(kPressSeconds);

    // Measured between the world points, not the converted ones: 4 units at speed 2 take 2
    // seconds.
    const float seconds = glm::distance(_begin, _end) / handMoveSpeed;
    _moveTween = tween::LocalMove(handTransform->Object(), ToHandPosition(_end), seconds).SetEase(Ease::Linear);
    co_await GameSeconds(seconds);

    // The wait and the tween may not finish in the same frame; this puts the hand exactly on the
    // end point.
    _moveTween.Complete();
    SetPhase(AnimPhase::Idle);
    co_await GameSeconds(kRestSeconds);
  } while (_repeatContinously);
}

}  // namespace shelfwise
