/*
 * Runs the chosen targets one after another, either as a campaign with a folder of its own for
 * each, or as a replay of a single input. Failures are added up and raised once at the end, so a
 * failing target does not keep the later ones from running.
 */
#include <fmt/format.h>

#include "app/command_line.h"
#include "host/local/text_file.h"
#include "tools/fuzz/campaign.h"

int main(int argc, char** argv) {
  using namespace shelfwise;

  std::vector<std::string> names;
  // Filled before the options are declared, because the list is both the default choice and the
  // set of names allowed.
  for (const fuzz::Target& target : fuzz::Targets()) names.emplace_back(target.name);
  double seconds = 180;
  std::uint64_t seed = 1;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "shelfwise-fuzz";
  std::filesystem::path replay;

  CLI::App program("Feeds Shelfwise damaged input, guided by the paths that it takes.", "shelfwise-fuzz");
  program.add_option("targets", names, "Which to fuzz (all)")->check(CLI::IsMember(names));
  program.add_option("--seconds", seconds, "For each target (180)")->check(CLI::Range(0, 1'000'000));
  program.add_option("--seed", seed, "Seeds the mutations (1)");
  program.add_option("--folder", folder, "Where the corpus and the failing inputs go");
  program.add_option("--replay", replay, "Only runs this input")->check(CLI::ExistingFile);

  return RunProgram(program, argc, argv, [&] {
    int failures = 0;
    // Goes through the targets rather than the names, so a name given twice still runs once.
    for (const fuzz::Target& target : fuzz::Targets()) {
      if (std::ranges::count(names, target.name) == 0) continue;
      if (replay.empty()) {
        failures += fuzz::RunCampaign(target, seconds, seed, folder / target.name);
      } else {
        // The plain case runs first to give the pace that the replayed input is held to. Both run
        // in this very process, with no fork, so a crash ends the program where it happens.
        const double plainSeconds = target.RunTimed(ReadTextFile(target.PlainCase()).value(), folder / "replay");
        fuzz::CheckPace(target.RunTimed(ReadTextFile(replay).value(), folder / "replay"), plainSeconds);
      }
    }
    if (failures > 0) throw std::runtime_error(fmt::format("{} inputs failed", failures));
  });
}
