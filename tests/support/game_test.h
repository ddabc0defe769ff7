/// The fixture for tests of the real game, played through the driver.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json.h"
#include "engine/preferences.h"
#include "tests/support/log_recorder.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace shelfwise {

/// A test fails when the run logged an exception that it did not clear from `log`.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  /// Launches the game on `data` with `options`, first ending the run before, whose wall clock it takes over. It runs
  /// no frame.
  void Launch();
  /// The same with no scene: every service and template is there, and the test opens what it needs.
  void LaunchBare();
  void Quit();

  /// Writes to the store between runs, to start from a given state.
  void Store(const std::string& key, PreferenceValue value);
  /// From here to the end of the run, each commit of the store is kept in the answer instead of the file.
  std::shared_ptr<std::vector<PreferenceBackend::Changes>> RecordCommits();

  void Wait(double seconds) { driver->Wait(seconds); }
  /// Runs frames until the condition holds; false when it has not within the time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 20);
  /// Until that screen is on top and has a button within reach. Raises when it never is.
  void AwaitScreen(const std::string& name, double seconds = 20);
  /// Waits a few seconds at most for the button to come within reach, and taps it. Raises when it never does.
  void Tap(std::string_view button);
  UiView Ui() const { return driver->Ui(); }

  /// The parameters of each event of that name that has been sent, in all runs.
  std::vector<Json> Events(std::string_view name, const std::string& file = "analytics.jsonl") const;

  TempFolder data;
  /// Searched before the shipped assets.
  TempFolder assets;
  DriverOptions options;
  LogRecorder log;
  std::optional<Driver> driver;

 private:
  void Launch(DriverOptions with);
};

}  // namespace shelfwise
