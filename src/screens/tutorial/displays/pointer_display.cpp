#include "screens/tutorial/displays/pointer_display.h"

#include <algorithm>

#include "engine/interface/button.h"
#include "engine/interface/canvas.h"
#include "engine/screen.h"
#include "screens/tutorial/objects/control_marker.h"
#include "widgets/kit/placement.h"

namespace shelfwise {
namespace {

/// Units between the marker and the dialog: the hand, which taps from below, needs room; elsewhere only the glow.
constexpr float kGapForTheHand = 130;
constexpr float kGap = 40;
/// Units kept free at the edges of the safe area.
constexpr float kEdgeMargin = 24;

/// Where the dialog of size `dialog` stands beside `control`, all in pixels from the bottom left: below it where it
/// fits above the banner, else above it, else to the side with more room. It never covers the control.
Rect DialogBeside(const Rect& control, Vec2 dialog, bool handBelow, float unit) {
  Rect room = Screen::SafeArea();
  room.min += Vec2(kEdgeMargin, kEdgeMargin + ui::kBannerHeight) * unit;
  room.max -= Vec2(kEdgeMargin) * unit;
  const auto across = [&](float y) {
    const float half = dialog.x / 2;
    const bool fits = room.Width() > dialog.x;
    return Rect::Around(
        {fits ? std::clamp(control.Center().x, room.min.x + half, room.max.x - half) : room.Center().x, y}, dialog);
  };
  const float belowTop = control.min.y - (handBelow ? kGapForTheHand : kGap) * unit;
  if (belowTop - dialog.y >= room.min.y) return across(belowTop - dialog.y / 2);
  const float aboveBottom = control.max.y + kGap * unit;
  if (aboveBottom + dialog.y <= room.max.y) return across(aboveBottom + dialog.y / 2);
  const float y = std::clamp(control.Center().y, room.min.y + dialog.y / 2,
                             std::max(room.min.y + dialog.y / 2, room.max.y - dialog.y / 2));
  const bool leftHasMore = control.min.x - room.min.x > room.max.x - control.max.x;
  const float x = leftHasMore ? control.min.x - kGap * unit - dialog.x / 2 : control.max.x + kGap * unit + dialog.x / 2;
  return Rect::Around({x, y}, dialog);
}

}  // namespace

void PointerDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  TextDisplay::Setup(data, stepObject);
  marker->target = TutorialTarget::Of(stepObject);
  auto* button = marker->target ? marker->target->GetInChildren<Button>() : nullptr;
  hand->SetActive(button != nullptr);
  if (button) button->onClick.Subscribe(this, [this] { OnDisplayClicked(true); });
}

void PointerDisplay::Update() {
  // Measured by its layout rather than on the screen, where it grows as it appears.
  const float unit = Canvas::ScaleFactor();
  const Rect local = dialogBox->LocalRect();
  const bool marking = marker->Object().LocalScale().x > 0;
  const Rect control = marking ? marker->Transform().ScreenRect() : Rect::Around(Screen::SafeArea().Center(), Vec2(0));
  const Rect place = DialogBeside(control, local.Size() * unit, hand->ActiveSelf(), unit);
  const auto* parent = dialogBox->Object().Parent()->Get<RectTransform>();
  dialogBox->Object().SetLocalPosition({parent->ScreenToLocal(place.Center()) - local.Center(), 0});
}

}  // namespace shelfwise
