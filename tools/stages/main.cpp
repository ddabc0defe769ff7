/// shelfwise-stages: makes, checks, measures and solves the stages.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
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
  std::vector<int> numbers = StageNumbers(kHandMadeStages + 1);
  int number = 1;
  std::string chart;
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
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
    stages[number - 1] = ReadStage(options.assets, number);
    return CheckStage(stages[number - 1]);
  });
  return faults.empty() ? CheckSeries(stages) : faults;
}

Faults Measure(const Options& options) {
  std::vector<Stage> stages(kStageCount);
  std::vector<int> percents(kStageCount);
  const Faults faults = ForEachStage(StageNumbers(), options.threads, [&](int number) {
    stages[number - 1] = ReadStage(options.assets, number);
    percents[number - 1] = MeasureWinPercent(stages[number - 1]);
    return Faults{};
  });
  if (!faults.empty()) return faults;

  fmt::print("stage shelves goods seconds moves won%\n");
  for (const Stage& stage : stages) {
    fmt::print("{:5} {:7} {:5} {:7} {:5} {:4}\n", stage.number, stage.shelves.size(), stage.GoodsCount(), stage.seconds,
               stage.moveLimit, percents[stage.number - 1]);
  }
  if (!options.chart.empty()) WriteFile(options.chart, DrawDifficultyChart(percents));
  return CheckDifficulty(percents);
}

Faults PrintSolution(const Options& options) {
  const Stage stage = ReadStage(options.assets, options.number);
  const auto solution = Solve(stage);
  if (!solution) return {"The solver finds no win"};
  BoardModel board(stage);
  for (const Move& move : *solution) {
    board.Play(move);
    fmt::print("{}: {} -> {}\n", ToString(move), board.Describe(move.fromShelf), board.Describe(move.toShelf));
  }
  return {};
}

int Run(int argc, char** argv) {
  Options options;
  Faults faults;
  CLI::App app("Makes, checks, measures and solves the stages of Shelfwise.");
  app.require_subcommand(1)->fallthrough();
  app.add_option("--assets", options.assets, "The assets folder")->capture_default_str();
  app.add_option("--threads", options.threads, "Stages to work on at once")->check(CLI::PositiveNumber);

  const auto command = [&](const char* name, const char* description, Faults (*run)(const Options&)) {
    return app.add_subcommand(name, description)->callback([&, run] { faults = run(options); });
  };
  command("generate", "Write the generated stages' files", Generate)
      ->add_option("stages", options.numbers, "Only these")
      ->check(CLI::Range(kHandMadeStages + 1, kStageCount));
  command("check", "Check that every stage is sound, winnable and fair", Check);
  command("measure", "Measure and check the simulated player's win rates", Measure)
      ->add_option("--chart", options.chart, "Draw the curve into this SVG file");
  command("solve", "Print a solution", PrintSolution)->add_option("stage", options.number)->required();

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
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
