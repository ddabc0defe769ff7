/*
 * Measures how long the player stays on a screen, as told by the events written when a stay ends.
 * A stay ends when another screen is set or the game is paused, so each test finishes with one of
 * these to bring out the last stay. Stays turns the events of one screen number into short strings
 * to compare.
 */
#include "engine/scene.h"
#include "services/screen_time/scene_change_event_handler.h"
#include "tests/support/game_test.h"
#include "toolkit/screen_stack/controller.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ScreenTimeTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    Wait(0.5);
  }
  void Stay(std::string_view screen, double seconds) {
    SceneChangeEventHandler::Instance().SetCurrentScene(screen);
    Wait(seconds);
  }
  /// Each as "previous screen:milliseconds".
  std::vector<std::string> Stays(int screenNumber) const {
    std::vector<std::string> stays;
    for (const Json& event : Events(fmt::format("end_screen_{}", screenNumber))) {
      stays.push_back(event["previous_screen"].get<std::string>() + ":" + event["engagement_time"].dump());
    }
    return stays;
  }
};

TEST_F(ScreenTimeTest, EachStayOfASecondOnATrackedScreenIsLoggedInRealTime) {
  // Game time stands still, so the durations below can come only from real time.
  Clock::SetTimeScale(0);
  Stay("Main", 3.2);
  Stay("Home", 5);
  Stay("Shop", 1);
  Stay("Skin", 0.9);
  Stay("GameEdit", 2);
  Stay("Home", 2);
  Stay("GameSort", 0);

  // Shop's stay of exactly one second counts, and Skin's 0.9 does not. GameEdit has no number of
  // its own, so the second stay on Home names "null" as its previous screen where the first named
  // "1", for Main.
  EXPECT_THAT(Stays(1), ElementsAre("null:3200"));
  EXPECT_THAT(Stays(2), ElementsAre("1:5000", "null:2000"));
  EXPECT_THAT(Stays(4), ElementsAre("2:1000"));
  EXPECT_THAT(Stays(5), IsEmpty());
  EXPECT_THAT(log.warnings, ElementsAre("No matching end screen event for scene GameEdit"));
}

TEST_F(ScreenTimeTest, TheBackgroundSplitsAStayAndAnAdvertisementIsNotLeaving) {
  Stay("GameSort", 2);
  driver->Pause();
  Wait(30);
  driver->Resume();
  Wait(1.5);
  SceneChangeEventHandler::IsAdShowing() = {kNoOwner, [] { return true; }};
  driver->Pause();

  // The 30 seconds in the background belong to neither part, and the second part has no previous
  // screen. The last pause comes while an advertisement shows: it still ends the stay but adds no
  // second "in_background".
  EXPECT_THAT(Stays(3), ElementsAre("null:2000", "null:1500"));
  EXPECT_THAT(Events("in_background"), SizeIs(1));
}

struct PlainScreen : Controller {
  std::string SceneName() const override { return Object().Name(); }
};

TEST_F(ScreenTimeTest, MainScreensAreFollowedAndPopupsAreNot) {
  for (const char* name : {"Home_minium", "Shop"}) {
    Scenes::Register(name, [](Scene& scene) { scene.Root().Add<PlainScreen>(); });
  }
  Stay("Main", 1);
  Manager::Load("Home_minium");
  Wait(2);
  Manager::Add("Shop");
  Wait(2);
  driver->Pause();

  EXPECT_THAT(Stays(1), SizeIs(1));
  // Between 3 and 4 seconds: Home's stay runs on beneath the popup instead of ending after the
  // first 2.
  EXPECT_THAT(Stays(2), ElementsAre(testing::MatchesRegex("1:3...")));
  EXPECT_THAT(Stays(4), IsEmpty());
}

}  // namespace
}  // namespace shelfwise
