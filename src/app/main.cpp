/*
 * Turns the command line into `GameOptions`, then opens the window and runs the game in it. The
 * options are filled while `RunProgram` parses, and its callback uses them afterwards, so a
 * failure in either becomes one line and an exit status.
 */
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/service.h"
#include "host/sdl/sdl_device.h"
#include "host/sdl/window.h"

int main(int argc, char** argv) {
  using namespace shelfwise;

  constexpr bool kDevelopment = SHELFWISE_DEVELOPMENT;
  // The random seed is only a default; `--seed` overwrites it.
  GameOptions options{.player = {.seed = std::random_device()(),
                                 .development = kDevelopment,
                                 .printFrom = kDevelopment ? LogType::Info : LogType::Error},
                      .live = true};
  std::optional<glm::ivec2> size;
  const auto setSize = [&](const std::string& text) { size = ParseSize(text); };

  CLI::App program("Shelfwise: drag goods between the shelves; three alike clear.", "shelfwise");
  program.add_option("--data-dir", options.player.dataFolder, "Where progress is kept (the user's own data folder)");
  program.add_option_function<std::string>("--size", setSize, "The window, as 540x960 (what fits the desktop)");
  program.add_option("--seed", options.player.seed, "Seeds every random number (by chance)");

  return RunProgram(program, argc, argv, [&] {
    // Declared before the game, so it is destroyed after it.
    Window window("Shelfwise", size);
    if (options.player.dataFolder.empty()) options.player.dataFolder = DataFolder::DefaultPath();
    Game game(options);
    // Has to follow the constructor, which provides a `HeadlessDevice` of its own, and come before
    // the first frame.
    Provide<Device>(std::make_shared<SdlDevice>());
    window.Run(game.GetPlayer());
  });
}
