/*
 * Prints each figure as an aligned line, with a verdict if it has a budget.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace shelfwise {
namespace {

// 250.4 prints as 250, 12.34 as 12.3, 0.2 as 0.200, and a whole number without decimals.
int DecimalsFor(double figure) {
  if (figure == std::round(figure) || std::abs(figure) >= 100) return 0;
  return std::abs(figure) >= 1 ? 1 : 3;
}

}  // namespace

void Report(std::string_view what, double figure, std::string_view unit, std::optional<double> budget) {
  fmt::print("  {:<62}{:>8.{}f} {:<6}", what, figure, DecimalsFor(figure), unit);
  // A figure equal to its budget meets it, so a budget of 0 allows exactly none.
  if (budget) fmt::print("budget {:<7}{}", *budget, figure <= *budget ? "met" : "MISSED");
  fmt::print("\n");
  std::fflush(stdout);
}

}  // namespace shelfwise
