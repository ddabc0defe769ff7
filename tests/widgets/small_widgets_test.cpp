/*
 * Checks small widgets on an empty main screen: number labels, a segmented bar, attention
 * animations, tabs, a shop list, effects, dragging and festival decorations. Most tests build
 * objects under a box whose components are set up before they wake, let frames run, and read
 * scale, position, text or activity at chosen moments. Waits add up, so many expected values
 * depend on how far an animation has come by then.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/object_pool.h"
#include "engine/touch/box_collider.h"
#include "tests/widgets/widget_test.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "widgets/attention/object_animation_shaking.h"
#include "widgets/attention/object_animation_zoom.h"
#include "widgets/effects/auto_destroy_particle.h"
#include "widgets/effects/auto_return_to_pool.h"
#include "widgets/festival/festival_switch_active.h"
#include "widgets/numbers/number_display.h"
#include "widgets/numbers/number_incremental_display.h"
#include "widgets/numbers/segmented_slider.h"
#include "widgets/placing/drag_object.h"
#include "widgets/reveal/shop_tab_items_animation.h"
#include "widgets/reveal/simple_anim_scale_ex.h"
#include "widgets/tabs/switch_tab_menu_anim.h"

namespace shelfwise {
namespace {

// The scale animation gets no trigger, which leaves it to the tabs or the shop list under test to
// start it.
SceneObject& AnimatedChild(SceneObject& parent) {
  SceneObject& child = parent.AddChild();
  child.Add<SimpleAnimScale>().triggerAnim = TimeTriggerAnim::NotSet;
  child.Add<SimpleAnimObject>();
  return child;
}

TEST_F(WidgetTest, ANumberIsCutToAWholeOneAndWrittenOnlyWhenItChanges) {
  Text& text = ui::Label(Build([](SceneObject&) {}), "");
  auto& number = text.Object().Add<NumberDisplay>();
  number.SetText(12.9);
  EXPECT_EQ(text.GetText(), "12");
  // Writing to the label behind the widget's back reveals a needless write: 12.2 is cut to 12, the
  // number already shown, so this text must survive.
  text.SetText("untouched");
  number.SetText(12.2);
  EXPECT_EQ(text.GetText(), "untouched");
  number.SetPrefix("x");
  number.SetText(-3.5);
  // The cut goes towards zero: rounding down would have made -3.5 into -4.
  EXPECT_EQ(text.GetText(), "x-3");
  // Far below what an int can hold, so the result has to stop at the smallest 32-bit value.
  number.SetText(-1e30);
  EXPECT_EQ(text.GetText(), "x-2147483648");
}

TEST_F(WidgetTest, ACountStartsAgainFromTheValueShown) {
  Text& text = ui::Label(Build([](SceneObject&) {}), "");
  auto& count = text.Object().Add<NumberIncrementalDisplay>();
  count.numberText = text;
  count.SetValue(100);
  Wait(0.5);
  // The first count is about halfway, near 50. Counting down from there gives about 25 after
  // another half second, while a start from 100 would give about 50.
  count.SetValue(0);
  Wait(0.5);
  EXPECT_NEAR(count.CurrentDisplayValue(), 25, 2);
  Wait(0.6);
  EXPECT_EQ(text.GetText(), "0");
}

TEST_F(WidgetTest, ASegmentedBarHasAMarkBetweenEveryTwoSegments) {
  auto& bar = Build([](SceneObject&) {}).AddChild().Add<SegmentedSlider>();
  ui::DressBar(bar, {.size = {400, 40}});
  // Marks are placed from the left edge, so their positions read as distances along the bar: 400
  // wide in 4 segments puts them at 100, 200 and 300.
  bar._divider = Template("Mark", [](SceneObject& mark) { ui::Place(mark, {4, 20}, {ui::kLeft}); });
  for (const auto& [segments, expected] :
       {std::pair<float, std::vector<float>>{4, {100, 200, 300}}, {1, {}}, {0, {}}}) {
    bar.SetMaxValue(segments);
    // The marks are read after a frame has run, when those of the previous case must be gone too.
    driver->Frame();
    std::vector<float> marks;
    for (const SceneObject* mark : bar.fillRect->Object().Children())
      marks.push_back(mark->Get<RectTransform>()->AnchoredPosition().x);
    EXPECT_EQ(marks, expected);
  }
}

TEST_F(WidgetTest, AnAttentionAnimationLoopsWithAPauseAndLeavesThePoseAsItWas) {
  SceneObject& tag = Build([](SceneObject& box) { box.Add<ObjectAnimationHotTag>().loop = true; });
  SceneObject& bell = Build([](SceneObject& box) { box.Add<ObjectAnimationShaking>(); });
  Wait(0.2);
  EXPECT_NEAR(tag.LocalScale().x, 1.5, 0.05);
  EXPECT_LT(bell.LocalEuler().z, -3);
  // Switched off in the middle of a swing, the bell must return to its plain scale and angle, not
  // freeze tilted.
  bell.SetActive(false);
  Wait(0.675);
  // About 0.875 seconds in, the tag is in its pause and has exactly its normal size.
  EXPECT_EQ(tag.LocalScale().x, 1);
  EXPECT_EQ(bell.LocalScale().x, 1);
  EXPECT_EQ(bell.LocalEuler().z, 0);
  // The two waits of 0.675 add up to 1.35 seconds, so this look comes 1.35 seconds after the first
  // and finds the same peak in a later round.
  Wait(0.675);
  EXPECT_NEAR(tag.LocalScale().x, 1.5, 0.05);
}

TEST_F(WidgetTest, AnimatedTabsPutAwayEveryPageUnlessChosenAgainInTime) {
  std::string events;
  const auto build = [&](SceneObject& box) {
    auto& menu = box.Add<SwitchTabMenuAnim>();
    for (const char name : {'a', 'b'}) {
      auto& tab = box.AddChild().Add<SwitchTabAnim>();
      tab.isSelectOnInit = name == 'a';
      tab.buttonSwitch = tab.Object().Add<ButtonSwitchTab>();
      tab.activateObjects = {AnimatedChild(box), AnimatedChild(box)};
      tab.onShowTabEvent.Subscribe(kNoOwner, [&events, name] { events += name; });
      menu.tabAnims.emplace_back(tab);
    }
  };
  const auto& tabs = Build(build).Get<SwitchTabMenuAnim>()->tabAnims;
  // Adds two booleans, so the result runs from 0 to 2 active pages.
  const auto activePages = [&](int tab) {
    return tabs[tab]->activateObjects[0]->ActiveSelf() + tabs[tab]->activateObjects[1]->ActiveSelf();
  };
  Wait(1);
  // Tab a was chosen at the start and has reported itself once; clicking it again must add
  // nothing.
  tabs[0]->buttonSwitch->OnClickTab();
  EXPECT_EQ(events, "a");
  tabs[1]->buttonSwitch->OnClickTab();
  Wait(0.1);
  // Tab a is chosen again 0.1 seconds after it was left, while its pages are still being put away.
  // That must be called off, or they would end up inactive or shrunken.
  tabs[0]->buttonSwitch->OnClickTab();
  Wait(1);
  EXPECT_EQ(events, "aba");
  EXPECT_EQ(activePages(0), 2);
  EXPECT_EQ(activePages(1), 0);
  EXPECT_EQ(tabs[0]->activateObjects[0]->LocalScale().x, 1);
}

TEST_F(WidgetTest, ShopEntriesShowInTurnAndOnlyTheFirstShowWaits) {
  const auto build = [](SceneObject& box) {
    box.Add<ShopTabItemsAnimation>().ShopItems() = {AnimatedChild(box), AnimatedChild(box), AnimatedChild(box)};
  };
  auto& shop = *Build(build).Get<ShopTabItemsAnimation>();
  // Counts the entries that have begun to grow; those whose turn has not come have a scale of 0.
  const auto shown = [&] {
    return std::count_if(shop.ShopItems().begin(), shop.ShopItems().end(),
                         [](auto& entry) { return entry->LocalScale().x > 0; });
  };
  int calls = 0;
  shop.Show({kNoOwner, [&] { ++calls; }});
  // The first show holds back: nothing after 0.4 seconds, two entries after 0.7. The second show
  // has its first entry out within 0.1.
  Wait(0.4);
  EXPECT_EQ(shown(), 0);
  Wait(0.3);
  EXPECT_EQ(shown(), 2);
  Wait(1);
  EXPECT_EQ(calls, 1);
  shop.Show();
  Wait(0.1);
  EXPECT_EQ(shown(), 1);
  Wait(1);
  // The second show was given no callback, and the one from the first must not run again.
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, AScaleAnimationCanHideToAnotherScaleThanItShowsFrom) {
  SceneObject& box = Build([](SceneObject& object) { object.Add<SimpleAnimScaleEx>().scaleHide = Vec3(3); });
  // No call starts the animation here; it grows from below 1 by itself, and hiding then takes it
  // to 3.
  Wait(0.05);
  EXPECT_LT(box.LocalScale().x, 1);
  Wait(1);
  box.Get<SimpleAnimScaleEx>()->Hide();
  Wait(1);
  EXPECT_EQ(box.LocalScale().x, 3);
}

TEST_F(WidgetTest, AnEffectGoesWhenItIsOver) {
  // The pooled effect has its emitter on a child, the other one on the object itself.
  const Template pooled("Pooled", [](SceneObject& object) {
    object.AddChild().Add<ParticleEmitter>("Effects/coin_landing");
    object.Add<AutoReturnToPool>();
  });
  const Ref<SceneObject> reused = ObjectPool::Spawn(pooled, Vec3(0));
  const Ref<SceneObject> destroyed = Build([](SceneObject& object) {
    object.Add<ParticleEmitter>("Effects/coin_landing");
    object.Add<AutoDestroyParticle>();
  });
  Wait(0.2);
  // A reference to a destroyed object turns false, so the second half asks whether that object
  // still exists.
  EXPECT_TRUE(reused->ActiveSelf() && destroyed);
  Wait(0.5);
  EXPECT_FALSE(reused->ActiveSelf() || destroyed);
  // The pool must hand out the very same object, and its next run must start afresh: 0.2 seconds
  // later it is still active.
  EXPECT_EQ(&ObjectPool::Spawn(pooled, Vec3(0)), reused.Get());
  Wait(0.2);
  EXPECT_TRUE(reused->ActiveSelf());
}

TEST_F(WidgetTest, ADraggedObjectKeepsItsOffsetFromTheFinger) {
  SceneObject& object = Scenes::Active().Root().AddChild();
  object.SetPosition(Camera::Main()->ScreenToWorldPoint({270, 480, 10}));
  object.Add<BoxCollider>();
  int drops = 0;
  object.Add<DragObject>().OnDropObject.Subscribe(kNoOwner, [&](bool) { ++drops; });
  // This drag starts away from the object, so it must neither move it nor count as a drop.
  driver->Drag({20, 20}, {60, 60});
  // The finger takes hold 10 pixels right of the centre and moves 100, so the centre goes from 270
  // to 370, not to the finger's 380.
  driver->Drag({280, 480}, {380, 480});
  EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(object.Position()).x, 370, 0.5);
  EXPECT_EQ(drops, 1);
}

TEST_F(WidgetTest, OnlyTheObjectsOfTheCurrentFestivalStay) {
  const auto object = [](FestivalType festival) -> SceneObject& {
    return Build([=](SceneObject& box) { box.Add<FestivalSwitchActive>()._festival = festival; });
  };
  // The fixture has already launched the game, so it is launched again to start with this
  // configuration, and the empty screen is loaded anew.
  data.Write("remote-config.json", R"({"festival_id": 1})");
  LaunchBare();
  LoadEmptyScreen();
  const SceneObject& normal = object(FestivalType::Normal);
  const SceneObject& halloween = object(FestivalType::Halloween);
  driver->Frame();
  EXPECT_FALSE(normal.ActiveSelf());
  EXPECT_TRUE(halloween.ActiveSelf());
}

}  // namespace
}  // namespace shelfwise
