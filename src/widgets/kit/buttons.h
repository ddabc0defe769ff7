/// The game's buttons. Every one shrinks and clicks when tapped.
#pragma once

#include <optional>
#include <string>

#include "engine/interface/button.h"
#include "engine/interface/image.h"
#include "engine/interface/text.h"
#include "widgets/kit/palette.h"
#include "widgets/kit/placement.h"

namespace shelfwise::ui {

enum class ButtonShape {
  Chunky,  ///< 620 by 168 with a label or price; 132 square with only an icon.
  Round,   ///< 132 across, for an icon.
  Link,    ///< Quiet text on cream, 480 by 96.
  Bare,    ///< Only the icon, or whatever is added to it; 132 square.
};

struct ButtonOptions {
  std::string name = "Button";  ///< Of the operation it is bound to: scripts find the button by it.
  std::string label;
  std::string icon;                  ///< A picture's path; it stands before the label.
  std::optional<std::string> price;  ///< Shown after the label, behind a coin.
  Tone tone = Tone::Green;
  ButtonShape shape = ButtonShape::Chunky;
  Vec2 size{0};  ///< {0, 0} is the shape's. The content scales with the height and shrinks to fit the width.
  Spot at;
};

/// A button with its parts; those that its options left out are empty.
class KitButton : public shelfwise::Button {
 public:
  Ref<Image> face;
  Ref<Text> label;
  Ref<Image> icon;
  Ref<Text> price;

  void SetTone(Tone tone);

 protected:
  void Update() override;

 private:
  friend KitButton& Button(Node parent, const ButtonOptions& options);
  std::string facePath;
  Ref<RectTransform> content;
};

KitButton& Button(Node parent, const ButtonOptions& options);

/// Bound to `action`: a member function of `owner`, or a lambda that ends with it.
template <class O, class Action>
KitButton& Button(Node parent, const ButtonOptions& options, O& owner, Action action) {
  KitButton& button = Button(parent, options);
  button.onClick.Subscribe(&owner, std::move(action));
  return button;
}

/// The round red cross, on the top right corner of its parent.
KitButton& CloseButton(Node parent, std::string name = "Close");

template <class O, class Action>
KitButton& CloseButton(Node parent, std::string name, O& owner, Action action) {
  KitButton& button = CloseButton(parent, std::move(name));
  button.onClick.Subscribe(&owner, std::move(action));
  return button;
}

/// Makes the piece's graphic, or a new invisible one, take touches over at least `kMinTouchSize`.
void MakeTouchable(Node piece);
/// Turns any piece (a panel, a picture, a row) into a button that shrinks and clicks, and gives its object the name.
shelfwise::Button& MakeButton(Node piece, std::string name);

}  // namespace shelfwise::ui
