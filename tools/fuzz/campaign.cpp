/*
 * Runs the inputs in a forked child, since any of them may bring the process down, while the
 * parent waits. On a failure the parent saves the input file that the child left behind and forks
 * again. The next child goes on from the shared Progress and reloads the corpus from its folder.
 * An input joins the corpus only when it ran through, kept the pace and brought new coverage.
 */
#include "tools/fuzz/campaign.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "host/local/text_file.h"
#include "tools/fuzz/coverage/coverage.h"
#include "tools/fuzz/mutator.h"
#include "tools/monkey/forked.h"

namespace shelfwise::fuzz {
namespace {

namespace fs = std::filesystem;
using Watch = std::chrono::steady_clock;

// The alarm's signal, unless handled, ends the process, so an input that hangs is seen as a
// failure too.
constexpr unsigned kSecondsUntilHung = 20;

/// What outlives a process that an input has brought down.
struct Progress {
  Coverage coverage;
  Random random{0};
  /// Of the plain case, once it has been timed.
  double plainSeconds = -1;
  // Raised before the case runs, so that a case that crashes is not tried again by the next child.
  std::size_t casesTried = 0;
  int inputs = 0;
  // Also the name of the newest file in the corpus folder, so a later child does not write over an
  // earlier one's files.
  int kept = 0;
};

class Campaign {
 public:
  Campaign(const Target& target, const fs::path& folder) : target(target), folder(folder) {
    fs::remove_all(corpusFolder);
    fs::create_directories(corpusFolder);
  }

  int Run(double seconds, std::uint64_t seed) {
    // The generator lives in the shared part: a new child continues its sequence instead of
    // repeating the mutation that brought the last one down.
    progress->random = Random(seed);
    const auto end = Watch::now() + std::chrono::duration_cast<Watch::duration>(std::chrono::duration<double>(seconds));
    int failures = 0;
    while (const auto failure = AwaitFork(Fork([&] { FuzzUntil(end); })).failure) {
      // A leak is reported on the way out, after the last input.
      const fs::path kept = folder / fmt::format("failure-{}-{}", seed, ++failures);
      fs::copy_file(inputFile, kept, fs::copy_options::overwrite_existing);
      fmt::print("{} FAILED ({}) on {}\n", target.name, *failure, kept.string());
      // With nothing kept, not even the first inputs got through, and another child would most
      // likely fail in the same way.
      if (Watch::now() >= end || progress->kept == 0) break;
    }
    fmt::print("{}: {} inputs, {} kept, {} edges, {} failures\n", target.name, progress->inputs, progress->kept,
               progress->coverage.EdgesSeen(), failures);
    return failures;
  }

 private:
  // The end time bounds only the mutations; the plain case and the stored cases run even when it
  // has passed.
  void FuzzUntil(Watch::time_point end) {
    // The vector belongs to one child and is lost with it; the files are what remains.
    for (const fs::path& file : FilesIn(corpusFolder)) corpus.push_back(ReadTextFile(file).value());
    if (progress->plainSeconds < 0) Try(ReadTextFile(target.PlainCase()).value());
    const std::vector<fs::path> cases = target.Cases();
    while (progress->casesTried < cases.size()) Try(ReadTextFile(cases[progress->casesTried++]).value());
    if (corpus.empty()) throw std::runtime_error("the game reports no coverage: build it with SHELFWISE_FUZZ");
    while (Watch::now() < end) Try(Mutate(corpus, progress->random));
  }

  void Try(const std::string& input) {
    // The temporary stream closes at the end of this statement, so the whole input is on file
    // before it can crash anything.
    std::ofstream(inputFile, std::ios::binary) << input;
    ++progress->inputs;
    alarm(kSecondsUntilHung);
    Coverage::BeginInput();
    const double seconds = target.RunTimed(input, folder / "scratch");
    alarm(0);
    // The first input sets the measure and is then compared with itself, which passes.
    if (progress->plainSeconds < 0) progress->plainSeconds = seconds;
    // Raises for a slow input, before it could be kept and mutated further.
    CheckPace(seconds, progress->plainSeconds);
    if (!progress->coverage.TakeNews()) return;
    corpus.push_back(input);
    fs::copy_file(inputFile, corpusFolder / std::to_string(++progress->kept));
  }

  const Target& target;
  const fs::path folder;
  const fs::path corpusFolder = folder / "corpus";
  const fs::path inputFile = folder / "input";
  const std::shared_ptr<Progress> progress = MakeSharedWithForks<Progress>();
  std::vector<std::string> corpus;
};

}  // namespace

int RunCampaign(const Target& target, double seconds, std::uint64_t seed, const fs::path& folder) {
  return Campaign(target, folder).Run(seconds, seed);
}

}  // namespace shelfwise::fuzz
