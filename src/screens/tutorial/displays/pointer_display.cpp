#include "screens/tutorial/displays/pointer_display.h"

#include "engine/interface/button.h"
#include "screens/tutorial/objects/control_marker.h"

namespace shelfwise {
namespace {

/// Room for the hand between the marker and the dialog.
constexpr float kDialogGap = 130;

}  // namespace

void PointerDisplay::Setup(const TutorialData& data, SceneObject* stepObject) {
  TextDisplay::Setup(data, stepObject);
  marker->target = TutorialTarget::Of(stepObject);
  auto* button = marker->target ? marker->target->GetInChildren<Button>() : nullptr;
  hand->SetActive(button != nullptr);
  if (button) button->onClick.Subscribe(this, [this] { OnDisplayClicked(true); });
}

void PointerDisplay::Update() {
  const float markerBottom = marker->Object().LocalPosition().y - marker->Transform().Size().y / 2;
  dialogBox->Object().SetLocalPosition({0, markerBottom - kDialogGap - dialogBox->LocalRect().max.y, 0});
}

}  // namespace shelfwise
