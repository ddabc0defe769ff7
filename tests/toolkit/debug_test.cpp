/*
 * Checks the debug helpers: flags that depend on the kind of build and a switch, a log written to
 * daily files, toasts and a frame counter. Restart(true) starts a development build, and tests
 * call it before they set up objects, the logger or the toast template.
 */
#include "engine/interface/button.h"
#include "engine/interface/text.h"
#include "tests/support/engine_test.h"
#include "toolkit/debug/debug_mode_toggle.h"
#include "toolkit/debug/debug_switch_active.h"
#include "toolkit/debug/error_logger.h"
#include "toolkit/debug/fps_counter.h"
#include "toolkit/debug/toast_message.h"
#include "widgets/debug/toast_template.h"

namespace shelfwise {
namespace {

using DebugTest = EngineTest;

TEST_F(DebugTest, AFlagCombinesTheBuildAndTheSwitch) {
  struct Case {
    bool development;
    bool on;
    std::string holds;  // For the flags 0 to 6.
  };
  // Read by column: flag 0 holds nowhere, 1 in release builds, 2 in development builds, 3
  // everywhere, 4 with the switch on, 5 in release builds or with the switch on, 6 in development
  // builds with the switch on.
  for (const Case& test : {Case{false, false, "-x-x-x-"}, Case{false, true, "-x-xxx-"}, Case{true, false, "--xx---"},
                           Case{true, true, "--xxxxx"}}) {
    Restart(test.development);
    DebugManager::SetDebugModeActive(test.on);
    std::string holds;
    for (int flag = 0; flag <= 6; ++flag) holds += DebugManager::CheckDebugFlag(DebugModeFlag{flag}) ? 'x' : '-';
    EXPECT_EQ(holds, test.holds);
  }
}

TEST_F(DebugTest, AButtonRevealsDebugObjectsInDevelopmentBuildsOnly) {
  for (const bool development : {false, true}) {
    Restart(development);
    const SceneObject& secret = Scenes::Active().Root().BuildChild(
        "Secret", [](SceneObject& object) { object.Add<DebugSwitchActive>().listenToDebugModeChange = true; });
    auto& button = NewObject().Add<Button>();
    button.Object().Add<DebugModeToggle>();
    Frames();
    EXPECT_FALSE(secret.ActiveSelf());
    button.onClick.Raise();
    EXPECT_EQ(secret.ActiveSelf(), development);
  }
}

TEST_F(DebugTest, ErrorsGoToTheFileOfTheirDay) {
  ErrorLogger::Initialize();
  Log::Error("first");
  Log::Warning("passed over");
  Log::Exception("second");
  // The clock starts at 09:00, so 15 hours lead exactly to midnight and the third error has to
  // open the next day's file.
  Clock::SkipWallClock(std::chrono::hours(15));
  Log::Error("third");
  EXPECT_EQ(data.Read("log_20260301.txt"),
            "2026-03-01 09:00:00Z: first\nLog type: Error.\nStack trace:\n\n\n"
            "2026-03-01 09:00:00Z: second\nLog type: Exception.\nStack trace:\n\n\n");
  EXPECT_TRUE(data.Read("log_20260302.txt").starts_with("2026-03-02 00:00:00Z: third"));
  EXPECT_EQ(Scenes::FindComponent<ToastMessage>(), nullptr);
}

TEST_F(DebugTest, TheLoggerDoesNotFeedOnItsOwnMessages) {
  Restart(true);  // Toasts are on, and their template is missing.
  ErrorLogger::Initialize({.logTypesIncluded = {LogType::Info, LogType::Error}});
  // Showing this message as a toast fails and logs an error, a type the logger includes. That
  // error must stay out of the file and ask for no further toast, or each one would cause the
  // next.
  Log::Info("only this");
  Frames(3);
  EXPECT_EQ(data.Read("log_20260301.txt"), "2026-03-01 09:00:00Z: only this\nLog type: Log.\nStack trace:\n\n\n");
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(DebugTest, ADevelopmentBuildShowsAnErrorForFiveSeconds) {
  Restart(true);
  RegisterToastTemplate();
  ErrorLogger::Initialize();
  Log::Error("out of shelves");
  Wait(4.9);
  ASSERT_NE(Scenes::FindComponent<ToastMessage>(), nullptr);
  EXPECT_EQ(Scenes::FindComponent<ToastMessage>()->text->GetText(), "out of shelves");
  // 4.9 + 0.2 = 5.1 seconds, so the toast has to go between the two checks.
  Wait(0.2);
  EXPECT_EQ(Scenes::FindComponent<ToastMessage>(), nullptr);
}

TEST_F(DebugTest, TheCounterShowsTheFrameRateUntilItIsTurnedOff) {
  auto& text = NewObject().Add<Text>();
  auto& counter = text.Object().Add<FPSCounter>();
  counter.fps = text;
  Wait(0.6);
  EXPECT_EQ(text.GetText(), "FPS: 60");
  counter.ToggleFPS(false);
  Frames();
  EXPECT_EQ(text.GetText(), "");
}

}  // namespace
}  // namespace shelfwise
