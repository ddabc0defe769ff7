/*
 * Builds counters, badges, ribbons and bars whose inner measures are shares of the piece's height,
 * so that a resized piece keeps its proportions. `Strip` supplies the stretched pictures and
 * `Inscription` the fitted text. A bar is dressed onto a slider that already exists, so
 * `ProgressBar` only adds the slider and passes it on.
 */
#include "widgets/kit/indicators.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/pictures.h"

namespace shelfwise::ui {
namespace {

/// A picture with side borders, stretched over a new box.
Image& Strip(Node parent, const BoxOptions& box, shelfwise::Picture picture) {
  // Made with an empty path because the picture arrives already loaded or toned.
  Image& image = Picture(parent, "", {.name = box.name, .size = box.size, .at = box.at});
  image.fit = Image::Fit::Stretch;
  image.SetPicture(std::move(picture));
  return image;
}

/// One line that shrinks to fit its parent, less the insets.
Text& Inscription(Node parent, LabelOptions options, Insets insets) {
  // Overrides any size from the caller; the insets then decide the room for the text.
  options.size = Vec2(kFill);
  Text& text = Label(parent, options);
  Stretch(text, insets);
  return text;
}

}  // namespace

PillParts Pill(Node parent, const PillOptions& options) {
  const float height = options.size.y;
  Image& root = Panel(parent, {.name = options.name, .surface = Surface::Pill, .size = options.size, .at = options.at});
  const Spot leftEnd{kLeft, {-0.14F * height, 0}};
  // Made even when the path is empty, since `PillParts` holds a reference to it.
  Image& icon = Picture(root, options.icon, {.name = "Icon", .size = Vec2(1.2F * height), .at = leftEnd});
  // At a height of 84 the text starts 94.08 from the left, clear of the icon, or 25.2 when there
  // is none.
  const float left = options.icon.empty() ? 0.3F : 1.12F;
  Text& label = Inscription(
      root, {.text = options.text, .style = TextStyle::Heading, .fontSize = 0.64F * height, .color = kWhite},
      {left * height, 0, 0.3F * height, 0});
  return {root, icon, label};
}

Labelled Badge(Node parent, const BadgeOptions& options) {
  const float height = options.size.y;
  Image& root = Strip(parent, {options.name, options.size}, Toned("Kit/badge", options.tone));
  // The strip is made without a spot, as the badge is placed here, free of its parent's layout.
  Float(root, options.at);
  // At a height of 72 the font is 40.32 and each side loses 10.08, so a default badge leaves 51.84
  // for the text.
  Text& label = Inscription(root, {.text = options.text, .fontSize = 0.56F * height, .tone = options.tone},
                            {0.14F * height, 0, 0.14F * height, 0.06F * height});
  return {root, label};
}

Labelled Ribbon(Node parent, const RibbonOptions& options) {
  const float height = options.size.y;
  Image& root = Strip(parent, {"Ribbon", options.size, options.at}, Toned("Kit/ribbon", options.tone));
  // The wide side insets keep the title off the tails: a ribbon of 860 by 180 leaves 672.8. The
  // last inset shifts the title from the middle of the box.
  Text& label =
      Inscription(root, {.name = "Title", .text = options.text, .fontSize = 0.46F * height, .tone = options.tone},
                  {0.52F * height, 0, 0.52F * height, 0.21F * height});
  return {root, label};
}

void DressBar(shelfwise::Slider& slider, const BarOptions& options) {
  slider.Object().SetName(options.name);
  Place(slider, options.size, options.at);
  Strip(slider, {"Groove"}, shelfwise::Picture::Load("Kit/groove"));
  // Holds the fill inside the groove's rim: a height of 60 gives an inset of 6.6 and a track 46.8
  // high.
  RectTransform& track = Stretch(Box(slider, {"Track"}), Insets::All(0.11F * options.size.y));
  slider.fillRect = Strip(track, {"Fill"}, Toned("Kit/bar", options.tone)).Transform();
  // Comes after `fillRect` is assigned, so that the fill takes part in the first value.
  slider.Set(options.value, false);
}

shelfwise::Slider& ProgressBar(Node parent, const BarOptions& options) {
  auto& slider = parent->AddChild().Add<shelfwise::Slider>();
  DressBar(slider, options);
  return slider;
}

}  // namespace shelfwise::ui
