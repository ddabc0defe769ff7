/*
 * Builds a text object from a style and a set of options. The look supplies font size, colour and
 * outline, and an option that is set wins over it. Whether the text wraps to its parent is settled
 * before the object is placed, because the same size then drives both the placement and the text's
 * format.
 */
#include "widgets/kit/labels.h"

namespace shelfwise::ui {
namespace {

constexpr float kOutlineWidth = 0.085F;
constexpr float kOutlineDrop = 0.06F;

struct Look {
  float fontSize;
  Color color;
  std::optional<Color> outline;
  bool isParagraph = false;
};

Look LookOf(TextStyle style) {
  switch (style) {
    case TextStyle::Title:
      return {88, kWhite, kInk};
    case TextStyle::Light:
      return {56, kWhite, kInk};
    case TextStyle::Reward:
      return {112, kGold, Color::Hex(0x8a4208)};
    case TextStyle::Heading:
      return {60, kInk};
    case TextStyle::Body:
      return {46, kInk, std::nullopt, true};
    case TextStyle::Note:
      break;
  }
  return {38, kSoftInk, std::nullopt, true};
}

/// Whether the parent has a width of its own for a paragraph to wrap in.
bool OffersWidth(Node parent) {
  const auto* layout = parent->Get<LayoutGroup>();
  // A row, or a column that fits its own width, gives a paragraph no fixed width to break its
  // lines at.
  return !layout || (layout->GetSettings().flow == LayoutGroup::Flow::Column && !layout->GetSettings().fitWidth);
}

Text::Format FormatFor(Vec2 size, float fontSize, TextAlign align) {
  if (size.x == 0) return {fontSize, align, false, Text::Sizing::FitBoth};
  if (size.y == 0) return {fontSize, align, true, Text::Sizing::FitHeight};
  // With both lengths set, the text may wrap only if two lines fit: at font size 46 the height
  // must reach 101.2.
  const bool holdsTwoLines = size.y >= 2.2F * fontSize;
  return {fontSize, align, holdsTwoLines, Text::Sizing::Shrink};
}

}  // namespace

Text& Label(Node parent, const LabelOptions& options) {
  const Look look = LookOf(options.style);
  const bool wrapsToParent = options.size == Vec2(0) && look.isParagraph && OffersWidth(parent);
  // The height of 0 makes FormatFor choose wrapping with a height that follows the text.
  const Vec2 size = wrapsToParent ? Vec2(kFill, 0) : options.size;

  SceneObject& object = parent->AddChild(options.name);
  Place(object, size, options.at);
  auto& text = object.Add<Text>();
  text.SetTint(options.color.value_or(look.color));
  const auto outline = options.tone ? OutlineOn(*options.tone) : look.outline;
  if (outline) text.outline = {*outline, kOutlineWidth, kOutlineDrop};
  text.SetFormat(FormatFor(size, options.fontSize > 0 ? options.fontSize : look.fontSize, options.align));
  text.SetText(options.text);
  return text;
}

}  // namespace shelfwise::ui
