#include "tests/content/named_resources.h"

#include <set>

#include "host/storage/shipped_assets.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kMayBeAbsent = {
    "Sounds/Voice",  // A folder, and the game has no voices.
    "Hide/show",     // A button's label.
};

class NamedResourcesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchBare();
    const fs::path shipped = fs::canonical(ShippedAssets());  // The build folder links to the project's own.
    named = NamedResources(shipped.parent_path() / "src", shipped);
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
      if (entry.is_regular_file()) present.insert(entry.path().lexically_relative(shipped).replace_extension());
    }
  }

  std::map<std::string, std::string> named;
  std::set<std::string> present;
};

TEST_F(NamedResourcesTest, EveryResourceThatTheGameNamesIsShipped) {
  for (const auto& [path, namer] : named) {
    EXPECT_TRUE(present.contains(path) || kMayBeAbsent.contains(path)) << path << " is missing; named by " << namer;
  }
}

// This also keeps the search honest: a file that it cannot trace could go missing unnoticed.
TEST_F(NamedResourcesTest, EveryShippedResourceIsNamed) {
  for (const std::string& path : present) {
    EXPECT_TRUE(named.contains(path)) << path << " is unused, or named in a way that named_resources.cpp must learn";
  }
}

}  // namespace
}  // namespace shelfwise
