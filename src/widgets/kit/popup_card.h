/// The frame of every popup: a cream card under a ribbon title, which pops in and out in real time.
#pragma once

#include <string>

#include "widgets/kit/buttons.h"

namespace shelfwise {
class Controller;
}

namespace shelfwise::ui {

struct CardOptions {
  std::string title;         ///< Empty for no ribbon.
  Tone tone = Tone::Orange;  ///< Of the ribbon.
  /// The name of a close button on the corner; empty for none. It closes the screen, unless `onClose` is set.
  std::string close;
  Callback<> onClose;
  float width = 880;  ///< The content is 140 narrower.
  float spacing = 36;
  bool rays = false;  ///< Turning light behind the card, for good news.
};

/// As a parent, the card is a column that grows with what is added to it. One too tall for the screen is scaled down.
class Card : public InterfaceElement {
 public:
  Ref<Canvas> canvas;
  /// For what stands beside the card, such as a counter in a corner of the screen.
  Ref<RectTransform> safeArea;
  /// The whole popup, which carries the show and hide animation. `Float` decorations on it.
  Ref<RectTransform> frame;
  Ref<Text> title;
  Ref<KitButton> closeButton;

 protected:
  void Update() override;
};

/// Gives the screen its canvas, the card, and the card's animation as its `sceneAnimation`.
Card& PopupCard(Controller& screen, const CardOptions& options);
/// Only the card, in the middle of `parent`: no canvas, no animation, and a close button calls only `onClose`.
Card& PlainCard(Node parent, const CardOptions& options);

}  // namespace shelfwise::ui
