/*
 * Checks the vibration switch and the sliding toggle by tapping them on a real screen, comparing
 * what the user sees or feels with what is stored or reported.
 */
#include "engine/service.h"
#include "host/local/local_haptics.h"
#include "services/haptics/vibration_wrapper.h"
#include "tests/widgets/widget_test.h"
#include "toolkit/animation/simple_anim_slide.h"
#include "widgets/settings/toggle_slide.h"
#include "widgets/settings/vibration_toggle.h"

namespace shelfwise {
namespace {

using SettingsWidgets = WidgetTest;

TEST_F(SettingsWidgets, VibrationThumpsOnlyWhenTurnedOnAndStoresOnlyWhenAskedTo) {
  SceneObject& box = Build([](SceneObject& box) { ui::Switch(box).Object().Add<VibrationToggle>(); });
  // A reference to the service's own record, so thumps played later appear in it.
  const auto& played = dynamic_cast<LocalHaptics&>(Service<Haptics>()).Recent();
  // The switch starts on, so this tap turns it off and must stay still.
  Tap("Switch");
  EXPECT_TRUE(played.empty());

  box.GetInChildren<VibrationToggle>()->saveOnChangeValue = false;
  Tap("Switch");
  EXPECT_EQ(played, std::deque<std::string>{"HeavyImpact"});
  // The second tap turned the switch on without saving, so the "off" stored by the first tap still
  // stands.
  EXPECT_FALSE(VibrationWrapper::EnabledVibration());
}

TEST_F(SettingsWidgets, ASlideJumpsSilentlyWhenSetAndFlipsWhenPressed) {
  SceneObject& box = Build([](SceneObject& box) {
    ui::MakeTouchable(box);
    auto& knob = ui::Box(box, {.size = Vec2(50)}).Object().Add<SimpleAnimSlide>();
    // No trigger of its own, so that the toggle decides when the knob moves.
    knob.triggerAnim = TimeTriggerAnim::NotSet;
    knob.posStart = {40, 0};
    knob.posEnd = {-40, 0};
    knob.Object().AddChild("On");
    knob.Object().AddChild("Off");
    box.Add<ToggleSlide>().toggleBtn = knob;
  });
  ToggleSlide& slide = *box.Get<ToggleSlide>();
  std::vector<bool> heard;
  slide.onValueChange.Subscribe(&slide, [&](bool on) { heard.push_back(on); });
  const auto expectState = [&](bool on) {
    EXPECT_EQ(slide.toggleBtn->Object().LocalPosition().x, on ? 40 : -40);
    EXPECT_EQ(box.Find("On")->ActiveSelf(), on);
    EXPECT_EQ(box.Find("Off")->ActiveSelf(), !on);
  };

  // This change must not be reported: the list at the end holds just the two taps, off and then
  // on.
  slide.SetIsOn(true);
  expectState(true);
  for (const bool on : {false, true}) {
    driver->Tap(Vec2(270, 480));
    Wait(0.5);
    expectState(on);
  }
  EXPECT_EQ(heard, std::vector({false, true}));
}

}  // namespace
}  // namespace shelfwise
