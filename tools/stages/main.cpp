/// shelfwise-stages: makes, checks, measures and solves the stages.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>

#include "tools/stages/for_each_stage.h"
#include "tools/stages/making/generator.h"
#include "tools/stages/model/stage_file.h"
#include "tools/stages/play/solver.h"
#include "tools/stages/review/checker.h"
#include "tools/stages/review/difficulty_chart.h"

namespace shelfwise::stages {
namespace {

struct Options {
  std::string assets = "assets";
  int threads = 2;
  // Starts after the hand-made stages, so a plain `generate` does not overwrite them.
  std::vector<int> numbers = StageNumbers(kHandMadeStages + 1);
  int number = 1;
  std::string chart;
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  // Flushes before the test, so that a full disk raises here; the destructor would close the file
  // without a word.
  if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

Faults Generate(const Options& options) {
  return ForEachStage(options.numbers, options.threads, [&](int number) {
    WriteFile(StagePath(options.assets, number), FormatStage(GenerateStage(number)));
    return Faults{};
  });
}

Faults Check(const Options& options) {
  std::vector<Stage> stages(kStageCount);
  const Faults faults = ForEachStage(StageNumbers(), options.threads, [&](int number) {
    // Numbers start at 1 and places at 0. Each call writes to its own place, so the threads need
    // no lock.
    stages[number - 1] = ReadStage(options.assets, number);
    return CheckStage(stages[number - 1]);
  });
  // The series is judged only when each stage has passed; one that could not be read would stand
  // there as a default `Stage`.
  return faults.empty() ? CheckSeries(stages) : faults;
}

/// How deep the standing and riding shelves are.
double MeanRows(const Stage& stage) {
  int shelves = 0;
  int rows = 0;
  for (const ShelfPlan& shelf : stage.shelves) {
    // Dispensers count in neither sum. Other shelves of 2, 3 and 3 rows give 8 / 3, about 2.67.
    if (shelf.IsDispenser()) continue;
    ++shelves;
    rows += static_cast<int>(shelf.rows.size());
  }
  return shelves == 0 ? 0 : static_cast<double>(rows) / shelves;
}

int BlockedShelves(const Stage& stage) {
  return static_cast<int>(std::ranges::count_if(stage.shelves, &ShelfPlan::IsBlocked));
}

/// What each block of stages asks of a player, beside how often the simulated one wins it.
void PrintBlocks(std::span<const Stage> stages, std::span<const int> percents) {
  fmt::print("\nstages  won% hard% breather% goods  rows blocked\n");
  for (const Block& block : SumUpBlocks(percents)) {
    double goods = 0;
    double rows = 0;
    double blocked = 0;
    // `first` is a stage number, so a block that starts with stage 1 begins at place 0. Each block
    // must be full: `subspan` may not reach past the end, and the means below divide by
    // `kBlockLength`.
    for (const Stage& stage : stages.subspan(block.first - 1, kBlockLength)) {
      goods += stage.GoodsCount();
      rows += MeanRows(stage);
      blocked += BlockedShelves(stage);
    }
    fmt::print("{:>6} {:5.1f} {:5.1f} {:9} {:5.1f} {:5.2f} {:7.1f}\n",
               fmt::format("{}-{}", block.first, block.first + kBlockLength - 1), block.meanPercent,
               block.hardMeanPercent, block.mostBreatherPercent, goods / kBlockLength, rows / kBlockLength,
               blocked / kBlockLength);
  }
}

Faults Measure(const Options& options) {
  std::vector<Stage> stages(kStageCount);
  std::vector<int> percents(kStageCount);
  const Faults faults = ForEachStage(StageNumbers(), options.threads, [&](int number) {
    stages[number - 1] = ReadStage(options.assets, number);
    percents[number - 1] = MeasureWinPercent(stages[number - 1]);
    return Faults{};
  });
  // Stops before the tables, where a stage that failed would appear with 0 percent.
  if (!faults.empty()) return faults;

  fmt::print("stage shelves goods seconds moves won%\n");
  for (const Stage& stage : stages) {
    fmt::print("{:5} {:7} {:5} {:7} {:5} {:4}\n", stage.number, stage.shelves.size(), stage.GoodsCount(), stage.seconds,
               stage.moveLimit, percents[stage.number - 1]);
  }
  PrintBlocks(stages, percents);
  // The tables and the chart come before the verdict, so they are there to look at when the rates
  // fail the check.
  if (!options.chart.empty()) WriteFile(options.chart, DrawDifficultyChart(percents));
  return CheckDifficulty(percents);
}

Faults PrintSolution(const Options& options) {
  const Stage stage = ReadStage(options.assets, options.number);
  const auto solution = Solve(stage);
  if (!solution) return {"The solver finds no win"};
  BoardModel board(stage);
  for (const Move& move : *solution) {
    // Played before it is printed, so the line shows both shelves as the move leaves them.
    board.Play(move);
    fmt::print("{}: {} -> {}\n", ToString(move), board.Describe(move.fromShelf), board.Describe(move.toShelf));
  }
  return {};
}

int Run(int argc, char** argv) {
  Options options;
  Faults faults;
  CLI::App app("Makes, checks, measures and solves the stages of Shelfwise.");
  // Exactly one command is required. `fallthrough` lets the shared options stand after the command
  // too; it must be set before the commands are added, because they inherit it then.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--assets", options.assets, "The assets folder")->capture_default_str();
  app.add_option("--threads", options.threads, "Stages to work on at once")->check(CLI::PositiveNumber);

  const auto command = [&](const char* name, const char* description, Faults (*run)(const Options&)) {
    // `run` is copied because it is gone when `command` returns; `options` and `faults` outlive
    // the parsing, during which the callback runs.
    return app.add_subcommand(name, description)->callback([&, run] { faults = run(options); });
  };
  command("generate", "Write the generated stages' files", Generate)
      ->add_option("stages", options.numbers, "Only these")
      ->check(CLI::Range(kHandMadeStages + 1, kStageCount));
  command("check", "Check that every stage is sound, winnable and fair", Check);
  command("measure", "Measure and check the simulated player's win rates", Measure)
      ->add_option("--chart", options.chart, "Draw the curve into this SVG file");
  command("solve", "Print a solution", PrintSolution)->add_option("stage", options.number)->required();

  // Runs the chosen command too. After a request for help or a wrong argument it returns from
  // `Run` at once.
  CLI11_PARSE(app, argc, argv);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace shelfwise::stages

int main(int argc, char** argv) {
  try {
    return shelfwise::stages::Run(argc, argv);
  } catch (const std::exception& error) {
    // `PrintSolution` reads its stage outside `ForEachStage`, so an exception from there ends up
    // here.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
