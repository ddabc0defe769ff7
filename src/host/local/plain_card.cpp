/*
 * Builds plain interface pieces out of scene objects. `CoverGame` prepares a root, `AddCard` puts
 * a card with a column layout on it, and the remaining helpers add children to whatever parent
 * they are given. Boxes and labels are the base from which buttons and paragraphs are made, so a
 * change to either shows in those too.
 */
#include "host/local/plain_card.h"

#include "engine/interface/canvas.h"
#include "engine/interface/layout_group.h"
#include "engine/key_shield.h"
#include "engine/screen.h"

namespace shelfwise::plain {
namespace {

constexpr Color kButtonColor = Color::Hex(0xdfe3ea);
constexpr Color kDimming = kBlack.WithAlpha(0.7F);
constexpr float kTitleSize = 60;
constexpr float kParagraphSize = 42;

Button& AddColoredButton(SceneObject& parent, std::string name, std::string_view caption, float width, Color ground,
                         Color ink) {
  SceneObject& object = AddRoundedBox(parent, std::move(name), ground, {width, kRowHeight}).Object();
  // Leaves one gap on each side: a button 840 wide has a label of 792.
  AddLabel(object, caption, width - 2 * kGap).SetTint(ink);
  return object.Add<Button>();
}

}  // namespace

Image& CoverGame(SceneObject& root, int sortOrder, Color ground) {
  root.Add<Canvas>().SetSortOrder(sortOrder);
  root.Add<KeyShield>();
  // Added before any other child, so that content added later comes after it in the root.
  auto& shield = root.AddChild("Shield").Add<Image>();
  shield.SetTint(ground);
  shield.Transform().Stretch();
  return shield;
}

SceneObject& AddCard(SceneObject& root, std::string_view title) {
  CoverGame(root, kCardSortOrder, kDimming);
  // The square size is only a start, because the layout group fits both sides to the content. A
  // row of 840 with a padding of 48 on each side makes the card 936 wide.
  SceneObject& card = AddRoundedBox(root, "Card", kWhite, Vec2(kWidth)).Object();
  card.Add<LayoutGroup>(
      LayoutGroup::Settings{.spacing = kGap, .padding = Insets::All(2 * kGap), .fitWidth = true, .fitHeight = true});
  AddLabel(card, title).SetFontSize(kTitleSize);
  return card;
}

SceneObject& AddSafeArea(SceneObject& canvas) {
  auto& area = canvas.AddChild("SafeArea").Add<RectTransform>();
  // Anchors are fractions of the screen: on a height of 2000, a safe area from 100 to 1900 gives
  // 0.05 and 0.95. With zero offsets the edges lie exactly on them. They are worked out once, so a
  // later change of the safe area is not followed.
  area.SetAnchors(Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size());
  area.SetOffsets(Vec2(0), Vec2(0));
  return area.Object();
}

Image& AddRoundedBox(SceneObject& parent, std::string name, Color color, Vec2 size) {
  auto& box = parent.AddChild(std::move(name)).Add<Image>();
  box.SetPicture("Kit/rounded");
  box.SetTint(color);
  box.Transform().SetSize(size);
  return box;
}

Text& AddLabel(SceneObject& parent, std::string_view caption, float width) {
  auto& label = parent.AddChild("Label").Add<Text>();
  label.SetText(caption);
  label.SetTint(kInk);
  // Without markup, captions that come from outside, such as file names, show as they are written.
  label.SetFormat({.sizing = Text::Sizing::Shrink, .markup = false});
  label.Transform().SetSize({width, kRowHeight});
  return label;
}

Text& AddParagraph(SceneObject& card, std::string_view text) {
  Text& paragraph = AddLabel(card, text);
  // The width stays that of the label, while the height now follows the wrapped text.
  paragraph.SetFormat({.fontSize = kParagraphSize, .wrap = true, .sizing = Text::Sizing::FitHeight, .markup = false});
  return paragraph;
}

Button& AddButton(SceneObject& parent, std::string name, std::string_view caption, float width) {
  return AddColoredButton(parent, std::move(name), caption, width, kButtonColor, kInk);
}

Button& AddMainButton(SceneObject& parent, std::string name, std::string_view caption, float width) {
  return AddColoredButton(parent, std::move(name), caption, width, kAccent, kWhite);
}

}  // namespace shelfwise::plain
