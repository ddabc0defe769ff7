/*
 * Loads small JSON records by path and checks that they are cached and listed, and that a refused
 * one gives null and an error naming its path and reason. The fixture offers two folders:
 * `assets`, from which records are loaded, and `data`, which stands outside it. Tests write files
 * there, load them as Thing and read the log.
 */
#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Thing {
  // The name is the last part of the path, such as "ball" for "Things/ball". A missing size or one
  // of the wrong type throws, and the loader turns that into a logged error.
  static Thing FromJson(const Json& json, std::string_view name) { return {std::string(name), json.at("size")}; }
  std::string name;
  int size;
};

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, ARecordIsReadOnceAndListed) {
  assets.Write("Things/ball.json", R"({"size": 3})");
  const Thing* ball = Resources::Load<Thing>("Things/ball");
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->name, "ball");
  // The same address shows that the record was kept rather than read again.
  EXPECT_EQ(Resources::Load<Thing>("Things/ball"), ball);
  // Absence is no error here, as the empty log below confirms.
  EXPECT_FALSE(Resources::LoadIfPresent<Thing>("Things/bat"));
  EXPECT_THAT(Resources::List("Things"), ElementsAre("ball"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ResourcesTest, WhatCannotBeLoadedIsLoggedWithItsPathAndReason) {
  // A valid record, so its place outside the assets can be the only reason to refuse it.
  data.Write("secret.json", R"({"size": 1})");
  assets.Write("cut.json", R"({"size")");
  // Nesting this deep has to end in a logged error, not in an exhausted stack.
  assets.Write("deep.json", std::string(100'000, '['));
  assets.Write("wrong.json", R"({"size": "big"})");
  const std::pair<std::string, std::string> cases[] = {
      {"absent", "missing"},
      {"cut", "parse error"},
      {"deep", "nested too deeply"},
      {"wrong", "must be number"},
      {data.Path() / "secret", "leads out"},
      {"../" + data.Path().filename().string() + "/secret", "leads out"},
  };
  for (const auto& [path, reason] : cases) {
    log.Clear();
    EXPECT_FALSE(Resources::Load<Thing>(path));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
  }
}

// Each member used to be compared with every one before it, which took minutes on a large file.
TEST_F(ResourcesTest, ARecordOfManyMembersIsReadInOnePass) {
  constexpr int kMembers = 100'000;
  std::string many = R"({"size": 3)";
  for (int i = 0; i < kMembers; ++i) many += fmt::format(R"(,"k{}":{})", i, i);
  // The repeated name stands at both ends of the record, with 100,000 members between its two
  // values.
  assets.Write("many.json", many + R"(,"size": 4})");
  const Thing* thing = Resources::Load<Thing>("many");
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->size, 4) << "a name given twice keeps its last value";
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ResourcesTest, ARecordThatMayBeAbsentIsStillRefusedAloudWhenItsPathLeadsOut) {
  data.Write("secret.json", R"({"size": 1})");
  assets.Write("Things/ball.json", R"({"size": 3})");
  const std::string outside = "../" + data.Path().filename().string() + "/secret";
  // The second path would end at a file that exists among the assets, yet it is refused because of
  // the ".." in it.
  for (const std::string& path : {outside, std::string("Things/../Things/ball"), (data.Path() / "secret").string()}) {
    log.Clear();
    EXPECT_FALSE(Resources::LoadIfPresent<Thing>(path));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(path), HasSubstr("leads out")))) << path;
  }
}

}  // namespace
}  // namespace shelfwise
