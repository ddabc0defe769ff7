/*
 * Starts, steers and ends runs of the game that share one data folder, so a later run finds what
 * an earlier one stored. The options outlive each run, and quitting writes the time it reached
 * into them. Waiting is a loop that tests a condition between driver frames; waiting for a screen
 * and for a button both build on it.
 */
#include "tests/support/game_test.h"

#include <sstream>

#include "engine/service.h"
#include "host/storage/sqlite_preferences.h"

namespace shelfwise {

constexpr double kButtonPatience = 6;
constexpr float kSettledPixelsPerFrame = 3;
/// Looking at the interface costs more than a frame does.
constexpr int kFramesBetweenLooks = 3;

GameTest::GameTest() {
  options.game.player = {.dataFolder = data.Path(),
                         .assetFolders = {assets.Path()},
                         .wallClockStart = ParseLocalTime("2026-03-01T09:00:00"),
                         .printFrom = LogType::Error};
}

void GameTest::TearDown() {
  // The run ends first, so that the check covers its shutdown too.
  Quit();
  EXPECT_THAT(log.exceptions, testing::IsEmpty());
}

void GameTest::Launch() {
  Quit();
  Launch(options);
}

void GameTest::LaunchBare() {
  Quit();
  DriverOptions bare = options;
  // Cleared in a copy, so a later plain launch still opens its first scene.
  bare.game.firstScene.clear();
  Launch(bare);
}

void GameTest::Launch(DriverOptions with) {
  driver.emplace(std::move(with));
  log.Listen();
}

void GameTest::Quit() {
  // The clock is read while the run still exists. Without a run the start time stays as it is, so
  // a second quit changes nothing.
  if (driver) options.game.player.wallClockStart = Clock::Now();
  driver.reset();
}

void GameTest::Store(const std::string& key, PreferenceValue value) {
  SqlitePreferences(data.Path() / SqlitePreferences::kFileName).Write({{key, std::move(value)}});
}

std::shared_ptr<std::vector<PreferenceBackend::Changes>> GameTest::RecordCommits() {
  struct Recorder : PreferenceBackend {
    Values ReadAll() override { return {}; }
    void Write(const Changes& changes) override { commits->push_back(changes); }
    std::shared_ptr<std::vector<Changes>> commits = std::make_shared<std::vector<Changes>>();
  };
  // What is still pending goes to the old store, so the recorder receives only later changes.
  Preferences::Save();
  const auto recorder = std::make_shared<Recorder>();
  Provide<PreferenceBackend>(recorder);
  // The caller shares the list and may read it after the run and its recorder are gone.
  return recorder->commits;
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame, even with a limit of 0.
  for (double waited = 0; !condition(); waited += Driver::kFrameSeconds) {
    if (waited >= seconds) return false;
    driver->Frame();
  }
  return true;
}

void GameTest::AwaitScreen(const std::string& name, double seconds) {
  const auto isReady = [&] {
    // A screen that is ready at frame 4 is noticed at frame 6.
    if (Clock::Frame() % kFramesBetweenLooks != 0) return false;
    const UiView ui = Ui();
    return ui.TopScreen() == name && !ui.buttons.empty();
  };
  if (!RunUntil(isReady, seconds)) {
    throw std::runtime_error(fmt::format("'{}' never became ready; '{}' is on top", name, Ui().TopScreen()));
  }
}

void GameTest::Tap(std::string_view button) {
  // One that is still sliding in would be gone from under the finger by the time it lifts.
  std::optional<Vec2> lastSeen;
  const auto hasSettled = [&] {
    const UiView ui = Ui();
    const UiView::Button* found = ui.FindButton(button);
    // Keeps this look's centre and takes out the one before, so the button must be found in two
    // looks running. A move from x 100 to 102 between them counts as settled, one from 100 to 105
    // does not.
    const auto before = std::exchange(lastSeen, found ? std::optional(found->center) : std::nullopt);
    return found && before && glm::distance(*before, found->center) < kSettledPixelsPerFrame;
  };
  (void)RunUntil(hasSettled, kButtonPatience);
  driver->Tap(button);
}

std::vector<Json> GameTest::Events(std::string_view name, const std::string& file) const {
  std::vector<Json> events;
  // Each line is a JSON object of its own. A missing file reads as empty text and so gives no
  // events.
  std::istringstream lines(data.Read(file));
  for (std::string line; std::getline(lines, line);) {
    const Json event = Json::parse(line);
    if (event.at("name").get<std::string>() == name) events.push_back(event.at("params"));
  }
  return events;
}

}  // namespace shelfwise
