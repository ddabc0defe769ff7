/*
 * Checks what FirebaseManager sends, reports or drops as the local analytics service becomes
 * ready, fails or stays silent. Readiness arrives some time after launch, so tests either run
 * until it is there or act before it on purpose. What was sent is read back from analytics.jsonl
 * and crash-reports.jsonl, and complaints are read from the log. The last test covers the scene
 * components that log by themselves.
 */
#include "engine/interface/button.h"
#include "engine/interface/toggle.h"
#include "engine/scene.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/log_firebase_event_on_click.h"
#include "services/analytics/log_firebase_on_start.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public GameTest {
 protected:
  void LaunchUntilReady() {
    LaunchBare();
    ASSERT_TRUE(RunUntil(FirebaseManager::FirebaseReady));
  }
  // Collects each answer in order. No entry means that readiness is still unknown, which differs
  // from an answer of false.
  void ListenForReadiness() {
    FirebaseManager::CheckWaitForReady({kNoOwner, [this](bool ready) { answers.push_back(ready); }});
  }

  std::vector<bool> answers;
};

TEST_F(AnalyticsTest, EventsBeforeReadinessAreLostAndLaterOnesKeepTheirTypes) {
  LaunchBare();
  ListenForReadiness();
  FirebaseManager::LogEvent("Early");
  FirebaseManager::LogEvent("Early", "count", 1);
  // Two events were lost, but the message appears once.
  EXPECT_THAT(log.all, ElementsAre("Firebase not ready"));
  EXPECT_THAT(answers, IsEmpty());

  Wait(0.5);
  // The first listener was answered during the wait; this one is answered at once, without another
  // frame, because readiness is already known.
  ListenForReadiness();
  EXPECT_THAT(answers, ElementsAre(true, true));
  FirebaseManager::LogEvent("Late", "text", "a\"b");
  FirebaseManager::LogEvent("Late", "count", 3);
  FirebaseManager::LogEvent("Late", {{"rate", 0.5}, {"stage", 7}});
  FirebaseManager::LogGameEvent("rate", 1.5);

  // The raw string holds its line breaks and has no indentation, so indenting these lines would
  // change the expected text. The numbers stay unquoted, and neither Early event turns up later.
  EXPECT_EQ(data.Read("analytics.jsonl"), R"({"name":"Late","params":{"text":"a\"b"}}
{"name":"Late","params":{"count":3}}
{"name":"Late","params":{"rate":0.5,"stage":7}}
{"name":"game_event_release","params":{"rate":1.5}}
)");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnalyticsTest, AServiceThatCannotRunAnswersFalseAndGetsNothing) {
  LaunchBare();
  // Set after the launch but before any frame has run, so the service has not answered yet.
  driver->SetService("analytics", "fail");
  ListenForReadiness();
  Wait(0.5);
  FirebaseManager::LogEvent("Lost");
  FirebaseManager::LogException(std::runtime_error("lost"), false);

  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(log.errors, ElementsAre("Could not resolve all Firebase dependencies: Unavailable"));
  EXPECT_EQ(data.Read("analytics.jsonl") + data.Read("crash-reports.jsonl"), "");
}

TEST_F(AnalyticsTest, ASilentServiceLeavesReadinessUnknownWhichIsReportedOnce) {
  data.Write("services.json", R"({"analytics": {"outcome": "silent"}})");
  LaunchBare();
  ListenForReadiness();
  Wait(2);
  EXPECT_FALSE(FirebaseManager::CheckInit());
  EXPECT_FALSE(FirebaseManager::CheckInit());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(log.errors, SizeIs(1));
}

TEST_F(AnalyticsTest, OnlyADevelopmentBuildReportsBadNamesAndBothSendThem) {
  const std::string longest(40, 'a');
  // In order: 41 characters, a leading digit, a leading underscore, a single character and a
  // space.
  const std::vector<std::string> badNames = {longest + "a", "1st", "_first", "a", "two words"};
  for (const bool development : {false, true}) {
    // Set before the launch, so that the new run starts with it.
    options.game.player.development = development;
    LaunchUntilReady();
    for (const std::string& name : badNames) FirebaseManager::LogEvent(name);
    // A value of 101 characters is one too long and adds the sixth report to the five bad names.
    // The next event has name, parameter and value exactly at the limits of 40, 40 and 100 and is
    // not reported.
    FirebaseManager::LogEvent("Fine", "text", std::string(101, 'x'));
    FirebaseManager::LogEvent(longest, longest, std::string(100, 'x'));
    EXPECT_THAT(log.exceptions, SizeIs(development ? badNames.size() + 1 : 0));
  }
  EXPECT_EQ(log.exceptions.at(1), "Event '1st' with param '' contains invalid characters");
  EXPECT_THAT(Events("non_fatal", "crash-reports.jsonl"), SizeIs(badNames.size() + 1));
  // One event from each of the two builds: a bad name is reported in development but never held
  // back.
  for (const std::string& name : badNames) EXPECT_THAT(Events(name), SizeIs(2)) << name;
  log.Clear();
}

TEST_F(AnalyticsTest, ComponentsLogOnStartOnClickAndOnToggle) {
  LaunchUntilReady();
  SceneObject& object = Scenes::Active().Root().AddChild();
  auto& onStart = object.Add<LogFirebaseOnStart>();
  onStart.eventName = "Shop";
  onStart.m_Type = LogFirebaseOnStart::Type::ScreenName;
  auto& button = object.Add<Button>();
  object.Add<LogFirebaseEventOnClick>().eventName = "Tapped";
  auto& toggle = object.Add<Toggle>();
  auto& onToggle = object.Add<LogFirebaseEventOnClick>();
  onToggle.uiType = LogFirebaseEventOnClick::UIType::Toggle;
  onToggle.eventName = "On";
  onToggle.eventName_ToggleOff = "Off";

  // The components must be set up before this frame, which starts them: it sends the screen view,
  // and the clicks below rely on it.
  driver->Frame();
  button.onClick.Raise();
  // The toggle starts off, so turning it on is a change. Button and toggle share one object, and
  // uiType decides which of them a logger follows.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);

  EXPECT_EQ(data.Read("analytics.jsonl"),
            R"({"name":"screen_view","params":{"screen_name":"Shop","screen_class":"Main"}}
{"name":"Tapped","params":{}}
{"name":"On","params":{}}
{"name":"Off","params":{}}
)");
}

}  // namespace
}  // namespace shelfwise
