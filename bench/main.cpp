#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// Prints a heading for each group, and the reason when a benchmark cannot be run.
class Headings : public testing::EmptyTestEventListener {
  void OnTestSuiteStart(const testing::TestSuite& group) override { fmt::print("\n{}\n", group.name()); }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) fmt::print("  FAILED: {}\n", result.message());
  }
};

}  // namespace

/// A missed budget is printed and is no failure: times depend on the machine.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new Headings);
  return RUN_ALL_TESTS();
}
