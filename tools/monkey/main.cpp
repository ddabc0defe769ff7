/*
 * Plays a row of seeds, each in a child process, with at most `jobs` of them at once. The parent
 * starts children and waits for them, then adds up the tallies of those that ended well. A failed
 * seed doesn't stop the others: it is reported at once, and again in the exception that ends the
 * run.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "app/command_line.h"
#include "tools/monkey/episode.h"
#include "tools/monkey/forked.h"

namespace shelfwise::monkey {
namespace {

struct Plan {
  std::uint64_t firstSeed = 1;
  int episodes = 1;
  unsigned minutes = 10;
  unsigned jobs = 1;
  bool keep = false;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "shelfwise-monkey";
};

/// Each episode has a process of its own, so that a crash is reported like any other failure.
class Troop {
 public:
  explicit Troop(Plan plan) : plan(std::move(plan)) {}

  void Run() {
    for (int episode = 0; episode < plan.episodes; ++episode) {
      // With 3 jobs, the fourth episode starts once any of the first three has ended.
      if (running.size() == plan.jobs) AwaitOne();
      Start(plan.firstSeed + episode);
    }
    while (!running.empty()) AwaitOne();
    fmt::print("{} clean episodes: {}\n", plan.episodes - failedSeeds.size(), total.ToString());
    if (!failedSeeds.empty()) throw std::runtime_error(fmt::format("failed seeds: {}", fmt::join(failedSeeds, " ")));
  }

 private:
  struct Episode {
    std::uint64_t seed;
    std::filesystem::path dataFolder;
    // Made before the fork, in shared memory; in an ordinary object the child's result would be
    // lost with the child.
    std::shared_ptr<Tally> tally = MakeSharedWithForks<Tally>();
  };

  void Start(std::uint64_t seed) {
    const Episode episode{seed, plan.folder / fmt::format("seed-{}", seed)};
    std::filesystem::remove_all(episode.dataFolder);
    const auto play = [&] {
      const unsigned seconds = 60 * plan.minutes;
      // Real seconds, as many as the game seconds asked for: 10 minutes gives 600 of both. It is
      // set in the child, so it ends that episode alone, and `AwaitFork` reports it as a hang.
      alarm(seconds);  // Even the slowest build outruns a person.
      *episode.tally = PlayEpisode(seed, seconds, episode.dataFolder);
    };
    // Only the parent gets here, as the child exits inside `Fork`.
    running.emplace(Fork(play), episode);
  }

  void AwaitOne() {
    const ForkEnd end = AwaitFork();
    // Children end in any order, so the id finds the episode. Each child must be entered in
    // `running` before the next wait.
    const Episode episode = running.extract(end.id).mapped();
    if (end.failure) {
      failedSeeds.push_back(episode.seed);
      fmt::print("seed {} FAILED ({}); its data is in {}\n{}\n", episode.seed, *end.failure,
                 episode.dataFolder.string(), LastActions(episode.dataFolder));
      // The folder stays even without `keep`, since the message points to it.
      return;
    }
    total += *episode.tally;
    fmt::print("seed {}: {}\n", episode.seed, episode.tally->ToString());
    if (!plan.keep) std::filesystem::remove_all(episode.dataFolder);
  }

  const Plan plan;
  std::map<pid_t, Episode> running;
  std::vector<std::uint64_t> failedSeeds;
  Tally total;
};

}  // namespace
}  // namespace shelfwise::monkey

int main(int argc, char** argv) {
  shelfwise::monkey::Plan plan;
  CLI::App program("Plays Shelfwise carelessly, and fails when the game does.", "shelfwise-monkey");
  program.add_option("--seed", plan.firstSeed, "Of the first episode; the others count on from it (1)");
  program.add_option("--episodes", plan.episodes, "How many to play (1)")->check(CLI::PositiveNumber);
  program.add_option("--minutes", plan.minutes, "Of game time in each episode (10)")->check(CLI::PositiveNumber);
  // Zero would make `Run` wait for a child before it had started one.
  program.add_option("--jobs", plan.jobs, "Episodes played side by side (1)")->check(CLI::PositiveNumber);
  program.add_option("--folder", plan.folder, "Where each episode gets its data folder");
  program.add_flag("--keep", plan.keep, "Keep the data folders of clean episodes too");
  return shelfwise::RunProgram(program, argc, argv, [&] { shelfwise::monkey::Troop(plan).Run(); });
}
