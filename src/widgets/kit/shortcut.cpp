/*
 * Combines a kit button with a caption that is floated, so that its centre sits 8 above the
 * button's bottom edge whatever its length.
 */
#include "widgets/kit/shortcut.h"

#include "widgets/kit/labels.h"

namespace shelfwise::ui {

KitButton& Shortcut(Node parent, const std::string& name, const std::string& icon, const std::string& caption,
                    Spot at) {
  KitButton& button = Button(parent, {.name = name, .icon = icon, .tone = Tone::Violet, .size = Vec2(176), .at = at});
  Float(Label(button, {.text = caption, .fontSize = 42}), {kBottom, {0, 8}});
  return button;
}

}  // namespace shelfwise::ui
