/*
 * Checks how stage data becomes a board and what the board then does. It covers the reports for
 * unplayable data, belts that carry shelves, models swapped by a map, a rebuild in place, a good
 * without a model, and the text that the driver gives of a board. Boards are dealt from short row
 * texts, and the tests then read shelves and goods by index, or make moves and look at the result.
 */
#include "board/setup/stage_setup.h"

#include <algorithm>
#include <set>

#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/setup/stage_fault.h"
#include "board/shelves/shelf.h"
#include "content/asset_load_wrapper.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene.h"
#include "tests/support/board_test.h"
#include "tools/drive/commands.h"

namespace shelfwise {

namespace {

using StageSetupTest = BoardTest;

TEST_F(StageSetupTest, AStageThatCannotBePlayedIsReportedWithItsNameAndTheReason) {
  // Each text is put between the brackets of shelfData, so one case may hold two shelves, and the
  // empty text gives a stage with none.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"_conveyorId": 2})", "shelf 0 rides on conveyor 2"},
      {R"({"_webAmount": 1}, {"_webAmount": 2})", "shelf 1 has a web on the same grid position as shelf 0"},
      {R"({"rowsData": [["pear", "", "", "pear"]]})", "a row of 4 entries, but room for 3"},
      {R"({"type": 2, "rowsData": [["pear"], ["pear", "pear"]]})", "a row of 2 entries, but room for 1"},
      {R"({"shelfLock": {"lockAmount": 3e38}})", "a number beyond 100000"},
      {"", "no shelves"}};
  Deal({"a _ _"});
  for (const auto& [shelves, reason] : cases) {
    log.Clear();
    Stage().Initialize(9, StageData::FromJson(Json::parse(R"({"shelfData": [)" + shelves + "]}"), "Stage_9"));
    // The log is cleared before each case, so a fault must be reported exactly once. The name at
    // its start is the one handed to FromJson.
    ASSERT_EQ(log.errors.size(), 1U) << reason;
    EXPECT_THAT(log.errors[0], testing::AllOf(testing::StartsWith("Stage_9"), testing::HasSubstr(reason)));
  }
}

TEST_F(StageSetupTest, EveryShippedStageIsSound) {
  LaunchBare();
  for (int stage = 1; stage <= 100; ++stage) {
    // Comparing the text, not just its presence, makes a failure print the fault.
    EXPECT_EQ(FindStageFault(*AssetLoadWrapper::LoadStageData(stage)).value_or(""), "");
  }
}

TEST_F(StageSetupTest, ShelvesOnABeltStayEvenlySpacedAsTheyWrapAround) {
  for (const int axis : {0, 1}) {
    // The doubled braces are fmt's way to write a single one; only the speed is filled in.
    const auto belt = fmt::format(R"("_conveyorData": [{{"_id": 1, "_scrollSpeed": [{}], "_positionGrid": [1, 1]}}])",
                                  axis == 0 ? "2, 0" : "0, -2");
    Deal(Rows(6, "belt1: a b _"), {.more = belt});
    const Vec3 cell = StageSetup::GetGridSize();
    const float before = ShelfAt(0).Object().Position()[axis];
    Wait(0.1);
    // At a speed of 2, a wait of 0.1 seconds moves a shelf by 0.2, and downwards on the vertical
    // belt.
    EXPECT_NEAR(ShelfAt(0).Object().Position()[axis] - before, axis == 0 ? 0.2 : -0.2, 0.05);
    Wait(6);

    std::vector<float> places;
    for (int index = 0; index < 6; ++index) {
      const Vec3 position = ShelfAt(index).Object().Position();
      EXPECT_NEAR(position[1 - axis], cell[1 - axis], 1e-4);
      // Six shelves one cell apart make a loop of six cells, so none may be further than three
      // cells from the middle.
      EXPECT_LE(std::abs(position[axis]), 3 * cell[axis]);
      EXPECT_LT(glm::distance(ItemAt({index, 1}).Object().Position(), *ShelfAt(index).GetItemPosition(0, 1)), 1e-3);
      places.push_back(position[axis]);
    }
    // Shelves that have wrapped are no longer in index order, so the places are sorted before the
    // gaps are measured.
    std::sort(places.begin(), places.end());
    for (int index = 1; index < 6; ++index) EXPECT_NEAR(places[index] - places[index - 1], cell[axis], 1e-2);
  }
}

TEST_F(StageSetupTest, AnItemSetMapChangesTheModelButNotTheId) {
  Deal({"a _ _"});
  StageData stage = Stage().StageSetup().Data();
  stage.SetMatchableSetMaps({{{"apple"}}, {{"duck"}}});
  std::set<const Mesh*> shown;
  // The model is chosen anew at each setup. Over twelve of them both meshes must appear and no
  // third, while the id stays "apple".
  for (int start = 0; start < 12; ++start) {
    Stage().SetupStage(stage);
    EXPECT_EQ(ItemAt({0, 0}).GetId(), "apple");
    shown.insert(ItemAt({0, 0}).CurrentRenderer()->meshRenderer->GetMesh());
  }
  EXPECT_EQ(shown, std::set({AssetLoadWrapper::LoadMesh("apple"), AssetLoadWrapper::LoadMesh("duck")}));
}

TEST_F(StageSetupTest, ARebuiltBoardKeepsNothingOfTheOldOne) {
  Deal({"a a _", "a b _", "web2: c _ _", "door: k _ _"});
  const int objects = Scenes::ObjectCount();
  const Ref<Shelf> old = ShelfAt(0);
  Stage().StageSetup().RemakeShelf(Stage().StageSetup().Data(), Vec3(0));
  Wait(0.5);
  // The reference turns false once the shelf it points to has been destroyed.
  EXPECT_FALSE(old);
  EXPECT_LT(Scenes::ObjectCount(), objects + 10);  // The pooled effect stays.
  // The rows hold three apples; goods left over from the old board would raise the count.
  EXPECT_EQ(Stage().StageSetup().ItemsGroupedById().Find("apple")->size(), 3U);
  // Completes a set of apples on the rebuilt board, which must take one layer off the web: 2
  // becomes 1.
  Play({1, 0}, {0, 2});
  EXPECT_EQ(ShelfAt(2).GetWebAmount(), 1);
}

TEST_F(StageSetupTest, AGoodWithNoModelIsReportedAndStillPlays) {
  assets.Write("MatchItems/apple.json", "broken");
  Deal({"a a _", "a b _"});
  Play({1, 0}, {0, 2});
  EXPECT_EQ(Attempt().Score, 3);
  // One exception for each of the three apples on the board.
  EXPECT_EQ(log.exceptions, Rows(3, "Failed to load mesh apple"));
  log.Clear();
}

TEST_F(StageSetupTest, TheDriverDescribesTheBoard) {
  LaunchBare();
  EXPECT_EQ(RunCommand(*driver, "board"), R"({"ok":false,"error":"no stage is loaded"})");
  Deal({"lock1: a _ k | b", "single door: c"}, {.moves = 7});
  Json board = Json::parse(RunCommand(*driver, "board"));
  EXPECT_EQ(board["shelves"][0]["slots"][2][0].get<float>(), PointOf({0, 2}).x);
  // The slot positions are left out of the text comparison; one of them has been checked against
  // PointOf above.
  for (Json& shelf : board["shelves"]) shelf.erase("slots");
  // The winScore of 3 counts the apple, the banana and the carrot, but not the key. The short row
  // "b" is filled up to the three slots of its shelf, while the single shelf keeps one.
  EXPECT_EQ(
      board.dump(),
      R"({"ok":true,"stage":5,"started":true,"idle":true,"won":false,"lost":false,"score":0,"winScore":3,)"
      R"("moves":0,"movesLeft":7,"secondsLeft":null,"shelves":[)"
      R"({"type":0,"grid":[-1,0],"lock":1,"web":0,"door":false,"rows":[["apple","","key_gold"],["banana","",""]]},)"
      R"({"type":2,"grid":[0,0],"lock":0,"web":0,"door":true,"rows":[["carrot"]]}]})");
}

}  // namespace

}  // namespace shelfwise
