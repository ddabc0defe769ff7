// What a player feels in a real window whose driver draws in software: frame rates, hitches and memory.

#include <unistd.h>

#include "bench/game_bench.h"
#include "engine/graphics/atlas.h"
#include "host/sdl/window_surface.h"
#include "tests/window/virtual_display.h"

namespace shelfwise {
namespace {

/// Longer than any screen takes to come in.
constexpr int kEntranceFrames = 90;
constexpr int kSteadyFrames = 60;
constexpr int kSamples = 4;

class WindowBench : public GameBench {
 protected:
  WindowBench() {
    setenv("DISPLAY", display.Name().c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    surface.emplace("Shelfwise", options.size);
  }

  /// Runs and shows a frame as the program does, but with no wait for the next. Answers the milliseconds it took.
  double ShowFrame(int samples = 0) {
    return WallMilliseconds([&] {
      driver->Frame();
      FillDrawList(list);
      surface->Show(list, 1, samples);
    });
  }

  VirtualDisplay display{options.size};
  std::optional<WindowSurface> surface;
  DrawList list;
};

class Window : public WindowBench {
 protected:
  /// Call it when a screen has just been asked for.
  void Watch(std::string_view screen) {
    const double hitch = ShowFrames(kEntranceFrames, 0).Worst();
    Report(fmt::format("{}: frame rate", screen), 1000 / ShowFrames(kSteadyFrames, 0).Median(), "fps");
    Report("  multisampled", 1000 / ShowFrames(kSteadyFrames, kSamples).Median(), "fps");
    Report("  the longest frame when it first appears", hitch, "ms");
  }

 private:
  Samples ShowFrames(int count, int samples) {
    Samples frames;
    for (int frame = 0; frame < count; ++frame) frames.Add(ShowFrame(samples));
    return frames;
  }
};

class Memory : public WindowBench {};

TEST_F(Window, Tour) {
  StorePlayer({.stage = kFullestStage, .hasSeenHomeTutorial = true});
  Launch();
  ShowFrame();
  Reach("Home");
  Watch("home");
  Tap("ShopTab");
  Watch("shop");
  Tap("SkinTab");
  Watch("skins");
  Tap("HomeTab");
  Tap("OnPlayButton");
  ReachStage(kFullestStage);
  Watch("the fullest stage");
  Tap("OnSettingButton");
  Watch("a popup over it");
}

TEST_F(Window, NewGlyph) {
  StartStage({.stage = kFullestStage});
  const Texture dot{.width = 1, .height = 1, .pixels = {0}};
  Samples extra;
  for (int size = 1; size <= kSteadyFrames; ++size) {
    const double plain = ShowFrame();
    Atlas::Shared().Add({.kind = Atlas::Key::Kind::Glyph, .size = size}, dot);
    extra.Add(ShowFrame() - plain);
  }
  Report("what a new glyph adds to a frame, for uploading its page", extra.Median(), "ms");
}

TEST_F(Memory, StageLoads) {
  StartStage({.stage = kFullestStage});
  const auto show = [&] { ShowFrame(kSamples); };
  show();
  const double atFirst = ResidentMegabytes(getpid());
  VisitStages(2 * kStageCount, show);
  const double afterLoads = ResidentMegabytes(getpid());
  VisitStages(2 * kStageCount, show);
  Report("after 200 stage loads", afterLoads, "MB", 200);
  Report("  more than on the first stage", afterLoads - atFirst, "MB", 5);
  Report("  more again after another 200", ResidentMegabytes(getpid()) - afterLoads, "MB", 5);
}

}  // namespace
}  // namespace shelfwise
