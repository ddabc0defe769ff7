/// The square buttons that stand around the home screen.
#pragma once

#include "widgets/kit/buttons.h"

namespace shelfwise::ui {

/// A violet tile with an icon, and a caption on its lower edge.
KitButton& Shortcut(Node parent, const std::string& name, const std::string& icon, const std::string& caption, Spot at);

}  // namespace shelfwise::ui
