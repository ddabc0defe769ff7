/*
 * Builds the panel for entering consent test devices in code, and registers that builder under
 * UMPDebugger's template path. Whoever loads the path gets the panel, so registration has to come
 * first.
 */
#include "widgets/ads/consent_debug_panel.h"

#include "ads/consent/ump_debugger.h"
#include "engine/template.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// Above any popup, and below the loading overlay.
constexpr int kSortOrder = 860;  // Above the debug menu, which opens it.

void BuildPanel(SceneObject& root) {
  // Added before the controls because the card's close action and the save button both call into
  // it.
  auto& panel = root.Add<UMPDebugger>();
  Canvas& canvas = ui::ScreenCanvas(root, kSortOrder);
  ui::Dimmer(canvas);
  // Closing goes through Reset, not just a dismissal.
  auto& card =
      ui::PlainCard(canvas, {.title = "Test devices", .close = "Reset", .onClose = {&panel, &UMPDebugger::Reset}});
  ui::Label(card, "Device ids for testing the consent form, with commas between them.", ui::TextStyle::Note);
  // SetDeviceId and Reset belong to the component, which reaches the typed text through this
  // reference.
  panel.inputField = ui::TextField(card, {.name = "DeviceIds", .placeholder = "No devices"});
  ui::Button(card, {.name = "SetDeviceId", .label = "Save"}, panel, &UMPDebugger::SetDeviceId);
}

}  // namespace

void RegisterConsentDebugPanel() { Template::Register(UMPDebugger::kTemplatePath, BuildPanel); }

}  // namespace shelfwise
