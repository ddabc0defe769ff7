/*
 * Checks how touches find colliders, how a finger selects an item and holds it, and which finger
 * movements count. A press goes to the finger input, which passes it to the selector, and that
 * picks the Selectable under the point as seen by the camera. Input is handled while a frame runs,
 * so Touch presses and then steps one frame.
 */
#include "engine/touch/box_collider.h"
#include "engine/touch/finger_down_input.h"
#include "engine/touch/finger_filter.h"
#include "engine/touch/select_by_finger.h"
#include "engine/touch/selectable_behaviour.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

class TouchTest : public EngineTest {
 protected:
  TouchTest() {
    camera.Object().SetPosition({0, 2, -10});
    camera.Object().SetLocalEuler({10, 0, 0});
    input.onFinger.Subscribe(&selector, &SelectByFinger::SelectUnder);
  }

  /// The collider is on a child, as on a real item.
  static Selectable& Item(Vec3 position, int layer = 0) {
    SceneObject& object = NewObject();
    object.SetPosition(position);
    object.SetLayer(layer);
    object.AddChild().Add<BoxCollider>();
    return object.Add<Selectable>();
  }

  Vec2 PointOf(const Component& component) const { return camera.WorldToScreenPoint(component.Object().Position()); }

  void Touch(int pointer, const Component& target) {
    Input::Press(pointer, PointOf(target));
    Frames();
  }

  Camera& camera = NewObject().Add<Camera>();
  FingerDownInput& input = NewObject().Add<FingerDownInput>();
  SelectByFinger& selector = NewObject().Add<SelectByFinger>();
};

TEST_F(TouchTest, AQueryFindsTheNearestLiveColliderOnItsLayers) {
  Selectable& far = Item({0, 0, 0}, 31);
  // Lies on the line from the camera to the far item: from a height of 2 at z = -10 down to 0 at z
  // = 0, that line is at 0.4 where z is -2.
  Selectable& near = Item({0, 0.4F, -2});
  // This wall is nearer than both items but belongs to no Selectable, so the query has to look
  // past it.
  NewObject().Add<BoxCollider>(Vec3(9, 9, 0), Vec3(0, 0, -5));
  const Vec2 point = PointOf(far);

  EXPECT_EQ(ScreenQuery().Query<Selectable>(point), &near);
  EXPECT_EQ(ScreenQuery{.layers = 1U << 31}.Query<Selectable>(point), &far);
  near.Object().GetInChildren<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(ScreenQuery().Query<Selectable>(point), &far);
  // Scaled to nothing, the item can no longer be hit.
  far.Object().SetLocalScale(Vec3(0));
  EXPECT_EQ(ScreenQuery().Query<Selectable>(point), nullptr);
}

TEST_F(TouchTest, AColliderTurnsAndScalesWithItsObject) {
  SceneObject& object = NewObject();
  object.SetLocalScale({4, 1, 1});
  object.SetLocalEuler({0, 0, 90});
  const BoxCollider& collider = object.Add<BoxCollider>();
  // The turn puts the length of 4 along y, so the box reaches from -2 to 2 there and 1.9 is a hit.
  // From z = -3 to the front face at -0.5 is 2.5.
  EXPECT_NEAR(collider.Raycast({.origin = {0, 1.9F, -3}}).value_or(0), 2.5F, 1e-4F);
  EXPECT_FALSE(collider.Raycast({.origin = {1.9F, 0, -3}}));
  EXPECT_FALSE(collider.Raycast({.origin = {0, 0, 3}})) << "behind the ray";
}

TEST_F(TouchTest, OnlyTheSelectingFingerHoldsAndDragsAnItem) {
  Selectable& held = Item({-1, 0, 0});
  Selectable& other = Item({1, 0, 0});
  FingerFilter filter;
  filter.requiredSelectable = held;
  Touch(0, held);
  Touch(1, other);
  // The second finger cannot take over the selection while the first one still holds its item.
  EXPECT_EQ(selector.Selected(), &held);

  Input::Move(0, PointOf(held) + Vec2(8, 0));
  Input::Move(1, PointOf(other) + Vec2(0, 50));
  Input::Release(0);
  Frames();
  EXPECT_NEAR(glm::distance(filter.ScreenDelta(), Vec2(8, 0)), 0, 1e-3F) << "the frame of the lift counts";
  filter.AddFinger(Input::Fingers()[1]);
  // With two fingers the movement is averaged: (8, 0) and (0, 50) give (4, 25).
  EXPECT_NEAR(glm::distance(filter.ScreenDelta(), Vec2(4, 25)), 0, 1e-3F);

  Frames();
  // Lifting the finger does not deselect. The item stays selected until another finger selects
  // something else.
  EXPECT_TRUE(held.IsSelected());
  Touch(2, other);
  EXPECT_FALSE(held.IsSelected());
  EXPECT_TRUE(other.IsSelected());
}

TEST_F(TouchTest, ASelectionCanBeRefusedSwitchedOffOrDestroyed) {
  Selectable& refusing = Item({-1, 0, 0});
  // Deselects from within the notice of its own selection, so the selector must end up empty even
  // though the selection is still under way.
  refusing.onSelected.Subscribe(&refusing, [&](SelectByFinger&) { refusing.Deselect(); });
  Touch(0, refusing);
  EXPECT_FALSE(selector.HasSelection());

  Selectable& item = Item({1, 0, 0});
  input.SetEnabled(false);
  Touch(1, item);
  EXPECT_FALSE(selector.HasSelection());

  input.SetEnabled(true);
  Touch(2, item);
  EXPECT_TRUE(selector.HasSelection());
  item.Object().Destroy();
  Frames();
  EXPECT_FALSE(selector.HasSelection());
}

TEST_F(TouchTest, ABehaviourHearsOnlyWhileEnabled) {
  struct Listener : SelectableBehaviour {
    void OnSelected(SelectByFinger&) override { heard += "+"; }
    void OnDeselected(SelectByFinger&) override { heard += "-"; }
    std::string heard;
  };
  Selectable& item = Item({0, 0, 0});
  auto& listener = item.Object().Add<Listener>();
  for (const bool enabled : {true, false, true}) {
    listener.SetEnabled(enabled);
    selector.Select(item, {});
    item.Deselect();
  }
  // The two enabled rounds give "+-" each, and the disabled one between them leaves no trace.
  EXPECT_EQ(listener.heard, "+-+-");
}

}  // namespace
}  // namespace shelfwise
