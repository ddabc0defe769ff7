// The program that players start, watched from outside.

#include <chrono>
#include <ctime>
#include <thread>

#include "bench/game_bench.h"
#include "tests/window/virtual_display.h"

namespace shelfwise {
namespace {

constexpr int kLaunches = 5;
/// Long enough for a stage to open and its sounds to be made.
constexpr std::chrono::seconds kSettling{5};
constexpr std::chrono::seconds kWatching{3};

class Program : public GameBench {
 protected:
  /// With no stage played yet the game opens straight on the stored stage.
  Program() { StorePlayer({.stage = kFullestStage, .stagesPlayed = 0}); }

  void Start() {
    const std::string size = fmt::format("{}x{}", options.size.x, options.size.y);
    game.emplace(display.Wrap({SHELFWISE_PROGRAM, "--data-dir", data.Path(), "--size", size}));
    if (!Eventually([&] { return display.ShareOf(kBlack) < 0.5; })) throw std::runtime_error(game->Errors());
  }

  /// Of one core, by all the game's threads.
  double ProcessorPercent() const {
    clockid_t clock{};
    clock_getcpuclockid(game->Id(), &clock);
    const double busy = Milliseconds(clock, [] { std::this_thread::sleep_for(kWatching); });
    return 100 * busy / std::chrono::milliseconds(kWatching).count();
  }

  VirtualDisplay display{options.size};
  std::optional<ChildProcess> game;
};

TEST_F(Program, Launch) {
  Samples launches;
  for (int launch = 0; launch < kLaunches; ++launch) {
    launches.Add(WallMilliseconds([&] { Start(); }));
    game.reset();
    ASSERT_TRUE(Eventually([&] { return display.ShareOf(kBlack) > 0.5; }));
  }
  Report("launch to first frame on the screen, median", launches.Median(), "ms", 500);
}

TEST_F(Program, PlayingAndMinimised) {
  Start();
  std::this_thread::sleep_for(kSettling);
  Report("memory on the fullest stage", ResidentMegabytes(game->Id()), "MB", 200);
  Report("processor time there, of one core", ProcessorPercent(), "%");
  display.Do({"search", "--name", "Shelfwise", "windowunmap", "--sync"});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Report("  while minimised", ProcessorPercent(), "%", 1);
}

}  // namespace
}  // namespace shelfwise
