/// What the frame, the host and the driver ask of the interface as a whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/quad_list.h"

namespace shelfwise {

/// Gives this frame's fingers and wheel to the controls, and marks the fingers that started over the interface.
void RouteInterfaceInput();
/// Fits the canvases to the screen and arranges what has changed.
void LayOutInterface();
/// Appends world canvases to `world` and the others to `screen`, from back to front.
void DrawCanvases(QuadList& world, QuadList& screen);

/// Whether a touch at the screen point would stop at the interface.
bool IsOverInterface(Vec2 screenPoint);

struct ReachableButton {
  std::string name;  ///< Of its object.
  Rect rect;         ///< Screen pixels.
};
/// The buttons, toggles, fields and other tapped things that a touch at their centre would reach now.
std::vector<ReachableButton> ReachableButtons();
/// Every text that shows on the screen, without markup, from back to front.
std::vector<std::string> VisibleTexts();
/// Replaces the text of the focused field and submits it. False when no field has the focus.
bool TypeIntoFocusedField(std::string_view text);

}  // namespace shelfwise
