/*
 * Runs the check-floors script on small source trees, each with a single include, and compares its
 * exit status with the verdict expected for that pair of folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/storage/shipped_assets.h"
#include "tests/support/temp_folder.h"

namespace shelfwise {
namespace {

TEST(Floors, AnIncludeThatPointsUpFailsTheCheck) {
  // The assets folder may be a link, so it is resolved before stepping up to the project's
  // scripts.
  const auto script = std::filesystem::canonical(ShippedAssets()).parent_path() / "scripts/check-floors";
  const struct {
    const char* floor;
    const char* header;
    bool allowed;
  } cases[] = {{"board", "widgets/a.h", true}, {"widgets", "board/a.h", false},  {"app", "host/a.h", true},
               {"screens", "host/a.h", false}, {"host", "platform/a.h", true},   {"host", "toolkit/a.h", false},
               {"engine", "host/a.h", false},  {"engine", "../board/a.h", false}};
  for (const auto& [floor, header, allowed] : cases) {
    // A fresh folder for each case, so that one forbidden include cannot fail the next case.
    const TempFolder source;
    source.Write(std::string(floor) + "/file.cpp", fmt::format("#include \"{}\"\n", header));
    const std::string command = fmt::format("'{}' '{}' >/dev/null", script.string(), source.Path().string());
    // Exit status 0 means that the include is allowed.
    EXPECT_EQ(std::system(command.c_str()) == 0, allowed) << floor << " includes " << header;
  }
}

}  // namespace
}  // namespace shelfwise
