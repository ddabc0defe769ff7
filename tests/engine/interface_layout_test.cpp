/*
 * Checks where rectangles end up under anchors, layout groups and text that sizes itself, and how
 * markup affects measuring. Tests change a size, a parent, a text or the screen, let a frame pass
 * where groups or the canvas must settle, and compare positions. Object positions are in screen
 * pixels, while sizes, anchored positions and local positions are in canvas units, two to a pixel
 * on the fixture's screen.
 */
#include "engine/interface/layout_group.h"
#include "engine/interface/text.h"
#include "engine/interface/text/markup.h"
#include "tests/engine/interface_test.h"

namespace shelfwise {
namespace {

class InterfaceLayoutTest : public InterfaceTest {
 protected:
  LayoutGroup& AddGroup(const Component& parent, Vec2 size, const LayoutGroup::Settings& settings) {
    return AddRect(parent, size).Object().Add<LayoutGroup>(settings);
  }

  Text& AddText(const Component& parent, std::string_view content, const Text::Format& format, Vec2 size = {300, 60}) {
    auto& text = AddRect(parent, size).Object().Add<Text>();
    text.SetFormat(format);
    text.SetText(content);
    return text;
  }
};

TEST_F(InterfaceLayoutTest, AnchorsHoldOnEveryShapeOfScreen) {
  RectTransform& corner = AddRect(*canvas, {100, 100});
  corner.SetAnchor({1, 1});
  corner.SetAnchoredPosition({-100, -200});
  RectTransform& cover = AddRect(*canvas, {});
  cover.Stretch({10, 20, 30, 40});
  // The anchor is the screen's top right corner, and the offset is halved: 540 - 50 and 960 - 100.
  EXPECT_THAT(corner.Object().Position(), IsAt(490, 860));

  Screen::Resize(1080, 2520);
  Frames();
  // The scale follows the tighter side: this width allows 1 and this height more, so 1 is used and
  // the offsets count in full.
  EXPECT_THAT(corner.Object().Position(), IsAt(980, 2320));
  EXPECT_THAT(cover.ScreenRect().min, IsAt(10, 40));
  // The insets are left, top, right and bottom: 1080 - 10 - 30 and 2520 - 20 - 40.
  EXPECT_THAT(cover.Size(), IsAt(1040, 2460));

  Screen::Resize(720, 960);
  Frames();
  // Here the height is the tighter side and gives a scale of 0.5, so the canvas grows to 1440
  // units wide.
  EXPECT_THAT(canvas->Transform().Size(), IsAt(1440, 1920));
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(-100, -200));
  corner.Object().SetPosition({720, 960, 0});
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(0, 0));
}

TEST_F(InterfaceLayoutTest, ARectangleGivenAnotherParentStaysPutAndFollowsThatOne) {
  RectTransform& panel = AddRect(*canvas, {400, 400});
  RectTransform& moved = AddRect(*canvas, {50, 50});
  moved.SetAnchor({0, 0});
  moved.Object().SetParent(&panel.Object());
  EXPECT_THAT(moved.Object().Position(), IsAt(0, 0));
  panel.SetSize({200, 400});
  // The panel is centred, so narrowing it by 200 units brings its left edge in by 100, which is 50
  // pixels. Its height and lower edge stay.
  EXPECT_THAT(moved.Object().Position(), IsAt(50, 0));
}

TEST_F(InterfaceLayoutTest, AColumnFollowsItsChildrenThroughNestedGroupsAndWrappedText) {
  auto& column = AddGroup(*canvas, {400, 0}, {.spacing = 10, .padding = Insets::All(20), .fitHeight = true});
  RectTransform& first = AddRect(column, {100, 50});
  auto& inner = AddGroup(column, {0, 0}, {.fitHeight = true});
  inner.Transform().SetRole({.fills = true});
  Text& text = AddText(inner, "Short", {.fontSize = 50, .wrap = true, .sizing = Text::Sizing::FitHeight});
  text.Transform().SetRole({.fills = true});
  Frames();
  // Padding above and below, the first child, the spacing, and one line of text, which is 60 high
  // at font size 50.
  EXPECT_THAT(column.Transform().Size(), IsAt(400, 40 + 50 + 10 + 60));
  // The column is 160 high, so its top is at 80; less 20 of padding and half the child's 50, that
  // is 35.
  EXPECT_THAT(first.Object().LocalPosition(), IsAt(0, 35));

  text.SetText("Long enough for two lines");
  first.Object().SetActive(false);
  Frames();
  // An inactive child takes up neither its height nor its spacing, and the text now has two lines.
  EXPECT_THAT(column.Transform().Size(), IsAt(400, 40 + 120));

  inner.Object().Destroy();
  Frames();
  EXPECT_THAT(column.Transform().Size(), IsAt(400, 40));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(InterfaceLayoutTest, ARowSharesSpareRoomAndAGridCentresItsLastRow) {
  auto& row = AddGroup(*canvas, {600, 100}, {.flow = LayoutGroup::Flow::Row});
  RectTransform& flexible = AddRect(row, {10, 10});
  flexible.SetRole({.flex = 1});
  RectTransform& last = AddRect(row, {100, 10});
  auto& grid = AddGroup(*canvas, {200, 0}, {.flow = LayoutGroup::Flow::Grid, .fitHeight = true, .columns = 2});
  for (int i = 0; i < 3; ++i) AddRect(grid, {100, 100});
  Frames();
  // The flexible child takes the 500 units left over, so the last one ends at the right edge, 300,
  // with its centre at 250.
  EXPECT_THAT(last.Object().LocalPosition(), IsAt(250, 0));
  EXPECT_THAT(grid.Object().Children()[1]->LocalPosition(), IsAt(50, 50));
  // Alone in its row, the third cell is centred rather than put in the first column.
  EXPECT_THAT(grid.Object().Children()[2]->LocalPosition(), IsAt(0, -50));

  last.Object().SetSiblingIndex(0);
  Frames();
  EXPECT_THAT(last.Object().LocalPosition(), IsAt(-250, 0));
}

TEST_F(InterfaceLayoutTest, TagsChangeTheMeasureAndLongTextShrinksToFit) {
  const auto width = [&](std::string_view content) {
    return AddText(*canvas, content, {.fontSize = 100}).TextSize().x;
  };
  // Four characters of 0.45 times the font size of 100 make 180, whatever their own widths.
  EXPECT_NEAR(width("<mspace=0.45em>1W:0</mspace>"), 180, 0.01);
  EXPECT_NEAR(width("<size=30%>W</size>W"), 1.3F * width("W"), 0.01);
  // A bare number is an absolute size, here half of 100, and a tag left open lasts to the end.
  EXPECT_NEAR(width("<size=50>W"), 0.5F * width("W"), 0.01);

  const Vec2 shrunk = AddText(*canvas, "Far too long for its box", {.sizing = Text::Sizing::Shrink}).TextSize();
  // The lower limit keeps the text from being shrunk much further than the box of 300 needs.
  EXPECT_THAT(shrunk.x, testing::AllOf(testing::Le(300), testing::Gt(270)));
  // A word wider than the box is broken inside, since there is no space to wrap at.
  EXPECT_LE(AddText(*canvas, "Unbreakablelongword", {.wrap = true}).TextSize().x, 300);
}

TEST(MarkupTest, OnlyKnownTagsAreStrippedAndBadBytesAreHarmless) {
  EXPECT_EQ(StripMarkup("01<size=30%> </size>:<color=#ff0000>é</color>"), "01 :é");
  // A tag with a value that cannot be read, or with no end, stays as text.
  EXPECT_EQ(StripMarkup("a < b <b> <size=big> <color=red"), "a < b <b> <size=big> <color=red");
  // Each stray or cut-off byte becomes one question mark, so the unfinished pair at the end gives
  // two.
  EXPECT_EQ(StripMarkup("\x80x\xE2\x82"), "?x??");
}

}  // namespace
}  // namespace shelfwise
