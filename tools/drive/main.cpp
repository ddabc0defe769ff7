/*
 * Reads the options into one DriverOptions, builds a Driver from it, then answers commands from
 * standard input until the input ends or the game asks to quit. Parsing and error handling go
 * through RunProgram, which is handed the play loop as a callback.
 */
#include <iostream>

#include "app/command_line.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  using namespace shelfwise;

  DriverOptions options;
  // A reference into options, so what the parser stores here reaches the driver with the rest.
  PlayerSettings& player = options.game.player;
  const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
  // Turns a corner and a size into two corners: 0,40,540,880 gives (0,40) to (540,920). The
  // option's expected(4) is what makes the four indexes valid.
  const auto setSafeArea = [&](const std::vector<float>& v) {
    options.safeArea = Rect{{v[0], v[1]}, {v[0] + v[2], v[1] + v[3]}};
  };
  const auto setNow = [&](const std::string& text) {
    player.wallClockStart = ParseLocalTime(text);
    if (!player.wallClockStart) throw CLI::ValidationError("--now", "expected a time such as 2026-03-01T09:00:00");
  };

  CLI::App program("Plays Shelfwise by touch, with no window and on a stepped clock.", "shelfwise-drive");
  program.footer(DescribeCommands());
  program.add_option("--data-dir", player.dataFolder, "The player's data folder")->required();
  program.add_option("--assets", player.assetFolders, "Searched before the shipped assets")
      ->check(CLI::ExistingDirectory);
  program.add_option_function<std::string>("--size", setSize, "The screen in pixels (540x960)");
  program.add_option_function<std::vector<float>>("--safe-area", setSafeArea, "X,Y,W,H from the top left")
      ->delimiter(',')
      ->expected(4);
  program.add_option_function<std::string>("--now", setNow, "The wall clock at launch (2026-03-01T09:00:00)");
  program.add_option("--seed", player.seed, "Seeds every random number");
  program.add_flag("--development", player.development, "Run as a development build, with the testers' tools");

  return RunProgram(program, argc, argv, [&] {
    Driver driver(options);
    driver.Frame();  // The first command finds the first screen there.
    std::string line;
    // Quitting is checked before reading, so that the loop does not wait for another line once the
    // game has asked to quit.
    while (!Player::Current().QuitRequested() && std::getline(std::cin, line)) {
      // std::endl flushes, so a program at the other end of a pipe gets the answer before it sends
      // its next command.
      std::cout << RunCommand(driver, line) << std::endl;
    }
  });
}
