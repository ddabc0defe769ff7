/*
 * Checks which element hears a finger when elements overlap, are masked, scroll, or stand in the
 * world. Tests lay out elements on the half-scale canvas and send input at pixel positions, and
 * frames carry it from Input to the interface. Buttons write their names into clicks, so both who
 * was clicked and in what order can be compared. Several tests also ask IsOverInterface or
 * ReachableButtons, whose answers must agree with what a real touch does.
 */
#include "engine/graphics/camera.h"
#include "engine/interface/button.h"
#include "engine/interface/cut_out.h"
#include "engine/interface/mask.h"
#include "engine/interface/opacity_group.h"
#include "engine/interface/scroll_view.h"
#include "engine/interface/slider.h"
#include "engine/interface/text_field.h"
#include "tests/engine/interface_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterfaceTouchTest : public InterfaceTest {
 protected:
  Button& AddButton(const Component& parent, const std::string& name, Vec2 position = {0, 0}) {
    auto& button = AddSolid<Button>(parent, {200, 200}, position, name);
    // The name is captured by value because the button outlives this call.
    button.onClick.Subscribe(kNoOwner, [this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(InterfaceTouchTest, OnlyAFingerLiftedOnTheButtonItPressedClicks) {
  Button& button = AddButton(*canvas, "A");
  AddButton(*canvas, "B", {300, 0});
  // Buttons are 100 pixels wide and B lies 150 pixels to the right, so this presses A and lifts on
  // B. The next touch starts on nothing and lifts on A.
  Touch({kMiddle, kMiddle + Vec2(150, 0)});
  Touch({{10, 10}, kMiddle});
  Input::Press(0, kMiddle);
  Frames();
  EXPECT_TRUE(Input::Fingers()[0].startedOverInterface);
  Input::CancelFingers();
  Frames(2);
  EXPECT_THAT(clicks, IsEmpty());
  // A cancelled press must also give the button back its unpressed shade.
  EXPECT_EQ(button.Shade(), kWhite);

  // A shift of 40 pixels stays inside the button's half width of 50, so it still clicks.
  Touch({kMiddle, kMiddle + Vec2(40, 0)});
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(InterfaceTouchTest, TwoFingersClickOneButtonAndADestroyedOneFreesTheFinger) {
  Button& first = AddButton(*canvas, "A");
  AddButton(*canvas, "B", {300, 0});
  Input::Press(0, kMiddle);
  Input::Press(1, kMiddle + Vec2(150, 0));
  Frames();
  // Finger 0 still holds A, so the second finger's lift on B does not click.
  Input::Release(1);
  first.Object().Destroy();
  Frames();
  Input::Release(0);
  Frames(2);
  EXPECT_THAT(clicks, IsEmpty());
  // This would fail if the finger were still held by the destroyed button.
  Touch({kMiddle + Vec2(150, 0)});
  EXPECT_THAT(clicks, ElementsAre("B"));
}

TEST_F(InterfaceTouchTest, WhatCoversAButtonDecidesWhoHearsTheTouch) {
  // A change to the upper button, and the names that must then be both clicked and reported as
  // reachable. An empty list means that the upper button blocks the touch without reacting to it.
  struct Case {
    std::function<void(Button&)> change;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {[](Button&) {}, {"Upper"}},
      {[](Button& upper) { upper.Object().Add<OpacityGroup>().SetAlpha(0); }, {"Upper"}},
      {[](Button& upper) { upper.SetInteractable(false); }, {}},
      {[](Button& upper) { upper.Object().Add<OpacityGroup>().interactable = false; }, {}},
      {[](Button& upper) { upper.Object().Add<OpacityGroup>().blocksTouches = false; }, {"Lower"}},
      {[](Button& upper) { upper.Object().SetLocalScale(Vec3(0)); }, {"Lower"}},
      {[](Button& upper) { upper.Object().Parent()->Get<Canvas>()->SetSortOrder(-1); }, {"Lower"}},
  };
  AddButton(*canvas, "Lower");
  for (const Case& each : cases) {
    // The loop variable is a reference into the array, so this difference is the case's index.
    SCOPED_TRACE(&each - cases);
    auto& popup = NewObject().Add<Canvas>();
    each.change(AddButton(popup, "Upper"));
    clicks.clear();
    Touch({kMiddle});
    EXPECT_EQ(clicks, each.expected);
    std::vector<std::string> reachable;
    for (const ReachableButton& button : ReachableButtons()) reachable.push_back(button.name);
    EXPECT_EQ(reachable, each.expected);
    // Otherwise this popup would still lie over the buttons in the next case.
    popup.Object().SetActive(false);
  }
}

TEST_F(InterfaceTouchTest, ACutOutLetsTouchesThroughItsRoundedHole) {
  AddSolid<Image>(*canvas, {1080, 1920}).acceptsCutOuts = true;
  auto& hole = AddRect(*canvas, {200, 200}).Object().Add<CutOut>();
  // With a radius of half its side, the hole is a circle of 50 pixels.
  hole.radius = 100;
  EXPECT_FALSE(IsOverInterface(kMiddle + Vec2(45, 0)));
  // Inside the hole's square but about 64 pixels from its centre, so outside the circle.
  EXPECT_TRUE(IsOverInterface(kMiddle + Vec2(45, 45)));
  EXPECT_EQ(Draw().batches.at(0).style.holeCount, 1);
  // The hole still exists but no longer passes touches on to what lies below.
  hole.letsTouchesThrough = false;
  EXPECT_TRUE(IsOverInterface(kMiddle));
}

TEST_F(InterfaceTouchTest, DraggingAListScrollsInPlaceOfClickingAndComesToRestInRange) {
  auto& list = AddSolid<ScrollView>(*canvas, {400, 400});
  list.Object().Add<Mask>();
  list.content = AddRect(list, {400, 1000});
  list.SetNormalizedPosition({0, 1});
  AddButton(*list.content, "Top", {0, 300});
  AddButton(*list.content, "Bottom", {0, -400});
  // The list shows 200 units above and below its middle. At the top of its range, Top sits in the
  // middle and Bottom 700 units lower, hidden by the mask.
  ASSERT_EQ(ReachableButtons().size(), 1);
  // The exact centre of Bottom, 350 pixels down: what the mask hides must not catch touches.
  EXPECT_FALSE(IsOverInterface(kMiddle - Vec2(0, 350)));

  Touch({kMiddle, kMiddle + Vec2(0, 30), kMiddle + Vec2(0, 60), kMiddle + Vec2(0, 90)});
  Wait(2);
  EXPECT_THAT(clicks, IsEmpty());
  // The content can travel 300 pixels and the drag covers only 90; the speed of the drag carries
  // it to the end, where it must stop.
  EXPECT_THAT(list.NormalizedPosition(), IsAt(0, 0));

  // A turn far beyond the range stops at the top, which brings Top back under the finger.
  Input::TurnWheel(50, kMiddle);
  Frames();
  Touch({kMiddle});
  EXPECT_THAT(clicks, ElementsAre("Top"));
}

TEST_F(InterfaceTouchTest, ASliderFollowsTheFingerInsideItsRange) {
  auto& slider = AddSolid<Slider>(*canvas, {400, 100});
  slider.fillRect = AddRect(slider, {0, 100});
  slider.wholeNumbers = true;
  slider.SetMaxValue(4);
  std::vector<float> values;
  slider.onValueChanged.Subscribe(kNoOwner, [&](float value) { values.push_back(value); });
  Touch({kMiddle, kMiddle, kMiddle + Vec2(250, 0), kMiddle - Vec2(55, 0)});
  // The middle gives 2, and the repeated point reports nothing new. A point beyond the right end
  // is held at 4. At 55 pixels left of the middle the share is 45 / 200, or 0.9 of 4, which rounds
  // to 1.
  EXPECT_THAT(values, ElementsAre(2, 4, 1));
  EXPECT_THAT(slider.fillRect->Size(), IsAt(100, 100));
}

TEST_F(InterfaceTouchTest, AFieldTakesKeysOnlyWhileItHasTheFocus) {
  auto& field = AddSolid<TextField>(*canvas, {400, 100});
  EXPECT_FALSE(TypeIntoFocusedField("no"));
  Touch({kMiddle});
  Input::Type("café");
  // Removes the whole last character, although é takes two bytes.
  Input::PressKey(Key::Backspace);
  Frames();
  // A touch outside the field takes the focus away, so the typing that follows is dropped.
  Touch({{10, 10}});
  Input::Type("ignored");
  Frames();
  EXPECT_EQ(field.GetText(), "caf");

  std::string submitted;
  field.onSubmit.Subscribe(kNoOwner, [&](const std::string& text) { submitted = text; });
  field.integerOnly = true;
  Touch({kMiddle});
  // Letters are dropped and a minus is kept only at the start. The call also submits the text, and
  // it returns false when no field has the focus.
  EXPECT_TRUE(TypeIntoFocusedField("-1x-2"));
  EXPECT_EQ(submitted, "-12");
}

TEST_F(InterfaceTouchTest, AButtonInTheWorldIsTouchedWhereTheCameraShowsIt) {
  auto& camera = NewObject().Add<Camera>();
  auto& sign = NewObject().Add<Canvas>(Canvas::Space::World);
  sign.Object().SetPosition({1, 2, 10});
  AddButton(sign, "Sign");
  Touch({kMiddle});
  Touch({Vec2(camera.WorldToScreenPoint({1.4F, 2.4F, 10}))});
  // The sign's centre is at x = 1 and the button reaches half a unit to each side, so 1.4 hits and
  // 1.6 misses.
  Touch({Vec2(camera.WorldToScreenPoint({1.6F, 2, 10}))});
  EXPECT_THAT(clicks, ElementsAre("Sign"));
  // Draw returns only the quads of the screen, and a canvas in the world adds none to them.
  EXPECT_THAT(Draw().vertices, IsEmpty());
}

}  // namespace
}  // namespace shelfwise
