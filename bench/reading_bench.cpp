// Reading JSON text from outside: a file, a remote value or a stored record whose objects hold many members.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bench/measure.h"
#include "bench/report.h"
#include "engine/json.h"

namespace shelfwise {
namespace {

std::string ObjectOf(int members) {
  std::string text = "{";
  for (int i = 0; i < members; ++i) text += fmt::format(R"({}"item_{}":{})", i > 0 ? "," : "", i, i);
  return text + "}";
}

// A reader whose time grows with the square of the members shows at once across these sizes.
TEST(Reading, AnObjectOfManyMembers) {
  for (const int members : {10'000, 30'000, 100'000}) {
    const std::string text = ObjectOf(members);
    Samples reads;
    for (int read = 0; read < 3; ++read) reads.Add(CpuMilliseconds([&] { ParseJson(text); }));
    Report(fmt::format("reading an object of {} members, median", members), reads.Median(), "ms");
  }
}

}  // namespace
}  // namespace shelfwise
