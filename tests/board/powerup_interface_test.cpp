// The bar's buttons, the booster popup and the unlock dialogs.
#include "board/powerups/interface/powerup_unlocker.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/service.h"
#include "host/audio/silent_audio_output.h"
#include "tests/board/powerup_test.h"

namespace shelfwise {
namespace {

class PowerupInterfaceTest : public PowerupTest {
 protected:
  static PowerupUseButton& ButtonOf(std::string_view id) {
    // The manager gives null for a powerup that was left out of the bar, so the id must be one
    // that has a button.
    return *PowerupManager::Instance()->GetPowerupUseButton(id);
  }

  // Looked up from the scene's root at each call, so that it belongs to the stage that is open
  // now.
  static PowerupUnlocker& Unlocker() { return *Stage().Object().GetScene().Root().GetInChildren<PowerupUnlocker>(); }
  // The result tells whether a dialog was opened. With nothing to present the callback runs at
  // once, and otherwise only after the last dialog, so completions shows when the stage may go on.
  bool CheckUnlock(int stage) {
    return Unlocker().CheckUnlockPowerup(stage, {kNoOwner, [this] { ++completions; }});
  }

  const Rows board{"a a b", "a b b", "_ _ _"};
  int completions = 0;
};

TEST_F(PowerupInterfaceTest, AButtonWithNoneLeftOffersMoreAndALockedOneDoesNothing) {
  Deal(board);
  Own("match_wand", 17);
  EXPECT_TRUE(Ui().Shows("17"));
  ButtonOf("match_wand").ToggleLock(true, 4);
  Tap("match_wand");
  EXPECT_TRUE(Ui().Shows("Lv. 4"));
  EXPECT_FALSE(Ui().Shows("17"));
  EXPECT_EQ(Owned("match_wand"), 17);

  // With none left, the same tap opens the shop popup and uses nothing.
  Own("shuffle", 0);
  Tap("shuffle");
  AwaitScreen("PopupBuyPowerup");
  EXPECT_EQ(Owned("shuffle"), 0);
  EXPECT_EQ(Events("Gameplay_More_shuffle_Tap").at(0)["stage_id"], "5");
}

TEST_F(PowerupInterfaceTest, TheBoosterPopupUsesWhatIsChosenOnceAndThenStartsTheStage) {
  Open(board, {.stage = 11});
  for (const char* id : {"magnet", "add_shelf", "multiply_income"}) Own(id, 2);
  Own("time_booster", 0);
  ASSERT_TRUE(RunUntil([] { return Stage().FinishedGameStartAnim(); }));
  // The second tap on the magnet takes the choice back, which is why both magnets are still owned
  // at the end. The time booster is not owned, so its tap leads to the shop popup.
  for (const char* id : {"magnet", "add_shelf", "magnet", "multiply_income", "time_booster"}) Tap(id);
  AwaitScreen("PopupBuyPowerup");
  Wait(0.5);
  driver->Press(Key::Escape);
  AwaitScreen("GameSort");

  // The position is kept so that the second tap hits the same point whatever the first has done to
  // the button. Two taps must still spend the boosters once and send one event.
  const Vec2 play = Ui().FindButton("Confirm")->center;
  driver->Tap(play);
  driver->Tap(play);
  Wait(1.5);
  // The boosters are still at work here, so the stage has not begun and the board is not idle.
  EXPECT_FALSE(Stage().HasStarted());
  EXPECT_FALSE(Board().idle);
  Wait(1);
  EXPECT_TRUE(Stage().HasStarted());
  EXPECT_EQ(Owned("magnet"), 2);
  EXPECT_EQ(Owned("add_shelf"), 1);
  const Json expected{{"stage_id", "11"}, {"multiply_income_used", 1}, {"add_shelf_used", 1}};
  EXPECT_THAT(Events("Gameplay_BoosterPop_Play"), testing::ElementsAre(expected));
}

TEST_F(PowerupInterfaceTest, StageFourPresentsTheShuffleAndThenTheCloneAndOnlyOnce) {
  Open(board, {.stage = 4});
  EXPECT_FALSE(CheckUnlock(3));
  // Reads the count and sets it back to 0, so that the checks below see only the calls made for
  // stage four.
  EXPECT_EQ(std::exchange(completions, 0), 1);

  ASSERT_TRUE(CheckUnlock(4));
  // This tap comes while the start animation is still running and has no effect: two seconds later
  // the shuffle is still locked and one button is on the screen.
  Tap("OnOkButton");
  ASSERT_FALSE(Stage().FinishedGameStartAnim());
  Wait(2);
  EXPECT_TRUE(ButtonOf("shuffle").IsLocked());
  EXPECT_EQ(Ui().buttons.size(), 1);

  Tap("OnOkButton");
  Wait(1);
  // The coin cue is authored loud; the arrival plays it at an eighth, as a counter does for a landing coin.
  std::vector<float> coinGains;
  // The history holds the other sounds as well, so it is filtered by clip. The exact match then
  // also proves that the cue was played just once.
  for (const auto& playback : dynamic_cast<SilentAudioOutput&>(Service<AudioOutput>()).History()) {
    if (playback.clip == "single_coin") coinGains.push_back(playback.options.gain);
  }
  EXPECT_THAT(coinGains, testing::ElementsAre(testing::FloatEq(0.125F)));
  EXPECT_FALSE(ButtonOf("shuffle").IsLocked());
  EXPECT_TRUE(ButtonOf("clone_swap").IsLocked());
  EXPECT_EQ(completions, 0);
  Tap("OnOkButton");
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Preferences::GetString("TUTORIAL_PROGRESS"), testing::HasSubstr("clone_swapUnlock"));

  // Progress is stored by now, so asking again opens nothing and the button stays unlocked.
  EXPECT_FALSE(CheckUnlock(4));
  EXPECT_FALSE(ButtonOf("clone_swap").IsLocked());
  Use("match_wand");
  EXPECT_EQ(Attempt().Score, 3);
}

TEST_F(PowerupInterfaceTest, APowerupWhoseDescriptionCannotBeReadIsLeftOutAndTheStagePlaysOn) {
  // Each on the stage that presents it, with that stage's unlock dialogs and tutorials.
  const std::pair<const char*, int> cases[] = {{"match_wand", 2}, {"shuffle", 4},      {"clone_swap", 4},
                                               {"magnet", 6},     {"time_booster", 8}, {"multiply_income", 10},
                                               {"add_shelf", 11}};
  for (const auto& [id, stage] : cases) {
    SCOPED_TRACE(id);
    const std::filesystem::path file = fmt::format("PowerupData/{}.json", id);
    // Names a task that does not exist, which makes this one powerup unreadable while the others
    // stay as they are.
    assets.Write(file, R"({"icon": "InventoryItemIcons/magnet", "price": 1, "_onUsedTasks": ["NoSuchTask"]})");
    log.Clear();
    Open({"a a _", "a b b", "b _ _"}, {.stage = stage, .tutorials = true});
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(fmt::format("\"{}\" is left out", id))));
    EXPECT_EQ(PowerupManager::Instance()->GetPowerupUseButton(id), nullptr);
    EXPECT_EQ(Ui().FindButton(id), nullptr);

    const Ref<SceneObject> dialogs = Unlocker().shield;
    // Dialogs differ from stage to stage, so the loop taps whichever of the two buttons is there
    // once the start animation is over. It ends when the stage has started, the shield is gone and
    // the board is idle.
    ASSERT_TRUE(RunUntil([this, &dialogs] {
      for (const char* button : {"OnOkButton", "Confirm"}) {
        if (Ui().FindButton(button) && Stage().FinishedGameStartAnim()) driver->Tap(button);
      }
      return Stage().HasStarted() && !dialogs->ActiveSelf() && Board().idle;
    }));
    // The first move clears the three a and leaves two b on the second shelf. The next move brings
    // the third b and wins.
    Play({1, 0}, {0, 2});
    Play({2, 0}, {1, 0});
    EXPECT_TRUE(Stage().HasWon());
    // Removed so that the next case has only its own powerup broken.
    std::filesystem::remove(assets.Path() / file);
  }
}

}  // namespace
}  // namespace shelfwise
