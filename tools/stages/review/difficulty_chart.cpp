/*
 * Builds the chart as SVG text, joined from small pieces that each return their own elements.
 * Axes, idea labels, block means and curve share one mapping from stage and percentage to pixels,
 * which keeps them in line with each other. SVG paints later elements over earlier ones, so the
 * order of joining puts the grid at the bottom and the curve on top.
 */
#include "tools/stages/review/difficulty_chart.h"

#include <fmt/format.h>

#include "tools/stages/model/ideas.h"
#include "tools/stages/review/checker.h"

namespace shelfwise::stages {
namespace {

// The size is not worked out from the values below, so a change to them must keep `X(kStageCount)`
// and the lowest text, at y = 512, inside the picture.
constexpr int kWidth = 1100;
constexpr int kHeight = 530;
constexpr int kLeft = 55;
constexpr int kTop = 180;
constexpr int kStageWidth = 10;
constexpr int kPercentHeight = 3;
constexpr int kTickStep = 10;
constexpr int kGap = 8;
constexpr int kLabelHeight = 13;

constexpr std::string_view kGridColour = "#e2ddd3";
constexpr std::string_view kCurveColour = "#2f7fd1";
constexpr std::string_view kHardColour = "#d9463e";
constexpr std::string_view kIdeaColour = "#3c9a4e";
constexpr std::string_view kMeanColour = "#8a6d3b";

int X(int stage) { return kLeft + stage * kStageWidth; }
// SVG's y grows downwards, so high rates get small values: 100% lies at 180, 50% at 330 and 0% at
// 480.
int Y(int percent) { return kTop + (100 - percent) * kPercentHeight; }

std::string Line(int x1, int y1, int x2, int y2, std::string_view colour) {
  return fmt::format("<line x1='{}' y1='{}' x2='{}' y2='{}' stroke='{}'/>\n", x1, y1, x2, y2, colour);
}

// Both strings go in as they are, so `text` must hold no `<` or `&`, and `attributes` must already
// be in the form name='value'.
std::string Text(int x, int y, std::string_view attributes, std::string_view text) {
  return fmt::format("<text x='{}' y='{}' {}>{}</text>\n", x, y, attributes, text);
}

std::string Axes() {
  std::string svg;
  for (int percent = 0; percent <= 100; percent += kTickStep) {
    // The floor is coloured only because 20 is a multiple of the tick step; a floor of 25 would
    // match no grid line.
    svg += Line(X(0), Y(percent), X(kStageCount), Y(percent), percent == kLowestWinPercent ? kHardColour : kGridColour);
    svg += Text(X(0) - kGap, Y(percent) + kGap / 2, "text-anchor='end'", fmt::format("{}%", percent));
  }
  for (int stage = kTickStep; stage <= kStageCount; stage += kTickStep) {
    svg += Text(X(stage), Y(0) + 2 * kGap, "text-anchor='middle'", std::to_string(stage));
  }
  svg += Text(X(0) + kGap, Y(kLowestWinPercent) + 2 * kGap, "", "no stage may fall below this line");
  return svg + Text(X(kStageCount / 2), Y(0) + 4 * kGap, "text-anchor='middle'", "stage");
}

/// The labels step down to the right, so that each clears the next one's line.
std::string Introductions() {
  std::string svg;
  // Starts high enough for the last label to end up one label height above the 100% line, at y =
  // 167. The steps suit the lines only while the introductions are listed in stage order.
  int y = Y(100) - static_cast<int>(kIntroductions.size()) * kLabelHeight;
  for (const Introduction& introduction : kIntroductions) {
    const int x = X(introduction.stage);
    // The line starts 8 above its own label's baseline, which is still 5 below the baseline of the
    // label before.
    svg += Line(x, y - kGap, x, Y(100), kIdeaColour) + Text(x + kGap / 2, y, "", introduction.name);
    y += kLabelHeight;
  }
  return svg;
}

std::string Curve(std::span<const int> winPercents) {
  std::string points;
  std::string dots;
  int stage = 0;
  // The position gives the stage number, so a rate left out would shift all later points to the
  // left.
  for (int percent : winPercents) {
    ++stage;
    points += fmt::format("{},{} ", X(stage), Y(percent));
    dots += fmt::format("<circle cx='{}' cy='{}' r='3' fill='{}'/>\n", X(stage), Y(percent),
                        percent < kHardBelowPercent ? kHardColour : kCurveColour);
  }
  // The dots follow the polyline so that they are painted over it.
  return fmt::format("<polyline fill='none' stroke='{}' points='{}'/>\n", kCurveColour, points) + dots;
}

/// Each block's mean, as a bar across its stages.
std::string BlockMeans(std::span<const int> winPercents) {
  const std::vector<Block> blocks = SumUpBlocks(winPercents);
  std::string svg;
  for (const Block& block : blocks) {
    // Works from the mean itself, as `Y` takes whole percentages and would drop the fraction:
    // 62.5% gives 292, while `Y(62)` is 294.
    const int y = static_cast<int>(Y(0) - block.meanPercent * kPercentHeight);
    svg += fmt::format("<line x1='{}' y1='{}' x2='{}' y2='{}' stroke='{}' stroke-width='2' stroke-dasharray='6 3'/>\n",
                       X(block.first), y, X(block.first + kBlockLength - 1), y, kMeanColour);
  }
  // There must be at least one block here, so the chart needs ten rates or more.
  const Block& last = blocks.back();
  return svg + Text(X(last.first), static_cast<int>(Y(0) - last.meanPercent * kPercentHeight) + 2 * kGap,
                    fmt::format("fill='{}'", kMeanColour), "mean of ten stages");
}

}  // namespace

std::string DrawDifficultyChart(std::span<const int> winPercents) {
  return fmt::format(
             "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' "
             "font-size='11'>\n<rect width='{0}' height='{1}' fill='white'/>\n",
             kWidth, kHeight) +
         Text(kLeft, 4 * kGap, "font-size='18'", "How often the simulated player wins, with no powerup or revive") +
         Axes() + Introductions() + BlockMeans(winPercents) + Curve(winPercents) + "</svg>\n";
}

}  // namespace shelfwise::stages
