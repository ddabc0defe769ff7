/*
 * Builds the kit's buttons, labels, rows and cards on a test canvas and checks them by touch and
 * by their place on the screen. Layout settles in frames, so sizes are read after Frames or Wait.
 * The canvas is drawn at half its units on this screen, which matters wherever a kit measure meets
 * a screen position. Several tests stop game time first, because menus must work while the game is
 * paused.
 */
#include "widgets/kit/kit.h"

#include "engine/clock.h"
#include "tests/engine/interface_test.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/screen_stack_templates.h"

namespace shelfwise {
namespace {

using KitTest = InterfaceTest;

// Takes its scene name from its object, so this one class can serve as the controller of both Main
// and Popup.
class NamedScreen : public Controller {
 public:
  std::string SceneName() const override { return Object().Name(); }
};

TEST_F(KitTest, ATappedButtonActsEachTimeButPunchesOnceEvenWhileGameTimeStands) {
  int taps = 0;
  const SceneObject& button = ui::Button(*canvas, {.label = "Go"}, *canvas, [&] { ++taps; }).Object();
  Clock::SetTimeScale(0);
  Frames();
  for (int round = 1; round <= 2; ++round) {
    Touch({kMiddle});
    // The second touch comes while the button is still shrunk by the first. It must count as a tap
    // but not start another punch, which could take the shrunken size for the normal one and never
    // get back to exactly 1.
    Touch({kMiddle});
    EXPECT_LT(button.LocalScale().x, 0.99F);
    Wait(0.3);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    EXPECT_EQ(taps, 2 * round);
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(KitTest, ASmallControlStillTakesAWholeFinger) {
  const Toggle& toggle = ui::Switch(*canvas, {.size = {100, 50}});
  // Even at full scale a switch 50 high reaches just 25 above its middle, so this touch lands
  // outside what is drawn.
  Touch({kMiddle + Vec2(0, 28)});
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(KitTest, ASpotIsMeasuredToThePiecesOwnCornerWhateverItsSizeBecomes) {
  const ui::Spot spot{ui::kTopRight, {-40, -20}};
  Text& label = ui::Label(*canvas, {.text = "1", .at = spot});
  const RectTransform& row = ui::Row(*canvas, {.at = spot});
  const RectTransform& box = ui::Box(*canvas, {.size = {200, 100}, .at = spot});
  // Label and row both grow after they were placed, and growth has to go away from the anchored
  // corner. At half scale the spot {-40, -20} is 20 and 10 pixels in from the top right, so all
  // three corners stay at 520, 950.
  label.SetText("1000");
  ui::Box(row.Object(), {.size = {300, 80}});
  Frames();
  for (const RectTransform* piece : {&std::as_const(label.Transform()), &row, &box}) {
    EXPECT_THAT(piece->ScreenRect().max, IsAt(520, 950));
  }
}

TEST_F(KitTest, ARowGrowsAroundAParagraphThatTakesItsSpareWidth) {
  RectTransform& row = ui::Row(*canvas, {.size = {500, 0}});
  ui::Box(row, {.size = {200, 20}});
  // The box takes 200 of the 500, so the text has 300 at most and must wrap. The row was given
  // height 0 and takes the height of its tallest piece, here the wrapped text.
  Text& text = ui::Label(row, {.text = "Clear ten sets in a row", .size = {ui::kFill, 0}});
  Frames();
  EXPECT_GT(text.TextSize().y, 100);
  EXPECT_NEAR(row.Size().y, text.TextSize().y, 0.1);
}

TEST_F(KitTest, APopupCardOpensAndClosesWhileGameTimeStands) {
  RegisterScreenStackTemplates();
  Scenes::Register("Main", [](Scene& scene) { ui::ScreenCanvas(scene.Root().Add<NamedScreen>()); });
  Scenes::Register("Popup", [](Scene& scene) { ui::PopupCard(scene.Root().Add<NamedScreen>(), {.close = "Close"}); });
  Manager::Load("Main");
  Wait(1);
  // Stopped only after Main has settled, so it is the popup's opening and closing that must run on
  // real time.
  Clock::SetTimeScale(0);
  Manager::Add("Popup");
  Wait(1);
  const std::vector<ReachableButton> buttons = ReachableButtons();
  // The popup's close button is the one button in reach. Once it is closed, the middle must be
  // free again, with nothing left over to catch touches.
  ASSERT_EQ(buttons.size(), 1);
  Touch({buttons[0].rect.Center()});
  Wait(1);
  EXPECT_EQ(Manager::TopController()->SceneName(), "Main");
  EXPECT_FALSE(IsOverInterface(kMiddle));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(KitTest, ACardGrowsWithItsContentAndNeverPutsAButtonOffScreenOrUnderTheBanner) {
  ui::Card& card = ui::PlainCard(*canvas, {.title = "Title", .close = "Close"});
  for (std::size_t count = 1; count <= 12; ++count) {
    ui::Button(card, {.label = "More"});
    Frames(2);
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // One more than were added, for the close button. A button pushed off the screen would be
    // missing from this list, so the card has to make room as it fills up.
    ASSERT_EQ(buttons.size(), count + 1);
    // The banner's height is in canvas units and the rect in screen pixels, hence the half.
    for (const ReachableButton& button : buttons) EXPECT_GT(button.rect.min.y, ui::kBannerHeight / 2);
  }
}

}  // namespace
}  // namespace shelfwise
