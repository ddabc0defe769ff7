/*
 * Builds the toast's object tree in code and registers that builder under the path that
 * `ToastMessage` names.
 */
#include "widgets/debug/toast_template.h"

#include "engine/template.h"
#include "toolkit/debug/toast_message.h"
#include "toolkit/screen_stack/screen_stack_templates.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

void BuildToast(SceneObject& root) {
  // One above the screen shield's sort order, so that the two never tie.
  Canvas& canvas = ui::ScreenCanvas(root, kScreenShieldSortOrder + 1);
  auto& row = ui::Row(ui::SafeArea(canvas), {.padding = Insets::All(36), .at = {ui::kTop, {0, -40}}});
  ui::Background(row, ui::Surface::Plate);
  ui::Picture(row, "Icons/bug", {.size = Vec2(110)});

  Text& text =
      ui::Label(row, {.style = ui::TextStyle::Note, .color = ui::kInk, .align = TextAlign::Left, .size = {610, 0}});
  // Copied, changed and set back, so that the other settings of the label's style survive.
  Text::Format format = text.GetFormat();
  format.markup = false;  // A message may quote anything.
  text.SetFormat(format);

  ui::Button(row, {.name = "OnOkButtonClick", .label = "OK", .tone = Tone::Blue, .size = {170, 120}});
  root.Add<ToastMessage>().text = text;
}

}  // namespace

void RegisterToastTemplate() { Template::Register(ToastMessage::kTemplatePath, BuildToast); }

}  // namespace shelfwise
