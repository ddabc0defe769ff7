/*
 * Polls the amount and touches the label and the scale only when it has changed.
 */
#include "screens/gameplay/limit_warning.h"

#include "engine/interface/text.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

namespace shelfwise {
namespace {

constexpr Color kWarningTint = Color::Hex(0xff8a7a);
constexpr Vec3 kBeat{0.14F};
constexpr float kBeatSeconds = 0.3F;

}  // namespace

void LimitWarning::Update() {
  const int left = amountLeft();
  if (left == shown) return;
  shown = left;

  // With warnFrom at 5, a 5 is tinted and beats, while a rise to 6 turns the label white again
  // without a beat.
  const bool isLow = left <= warnFrom;
  label->SetTint(isLow ? kWarningTint : kWhite);
  if (!isLow) return;
  tween::KillAll(Object());
  Object().SetLocalScale(Vec3(1));
  tween::PunchScale(Object(), kBeat, kBeatSeconds, 1);
}

}  // namespace shelfwise
