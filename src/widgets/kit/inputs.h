/// Switches, sliders, text fields and scrolling lists.
#pragma once

#include <string>

#include "engine/interface/scroll_view.h"
#include "engine/interface/text_field.h"
#include "engine/interface/toggle.h"
#include "widgets/kit/indicators.h"

namespace shelfwise::ui {

struct SwitchOptions {
  std::string name = "Switch";
  bool isOn = false;
  Vec2 size{180, 92};
  Spot at;
};
/// A toggle whose knob slides, however its value is changed.
Toggle& Switch(Node parent, const SwitchOptions& options = {});

/// A bar with a knob to drag.
shelfwise::Slider& Slider(Node parent, const BarOptions& options = {});

struct FieldOptions {
  std::string name = "Field";
  std::string placeholder;
  bool integerOnly = false;
  Vec2 size{kFill, 120};
  Spot at;
};
shelfwise::TextField& TextField(Node parent, const FieldOptions& options = {});

struct ScrollListOptions {
  std::string name = "List";
  LayoutGroup::Flow flow = LayoutGroup::Flow::Column;  ///< A row scrolls sideways.
  float spacing = 24;
  Insets padding = Insets::All(12);
  int columns = 3;  ///< Of a grid.
  Vec2 size{kFill, 900};
  Spot at;
};
/// Add the entries to `*list.content`.
ScrollView& ScrollList(Node parent, const ScrollListOptions& options = {});

}  // namespace shelfwise::ui
