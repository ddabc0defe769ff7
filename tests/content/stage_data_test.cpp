/*
 * Checks how stage JSON becomes StageData, which folder a stage number is read from, and how ids
 * are worked out from a name or a set map. The fixture's tests write their files into assets and
 * data first, then launch, then ask AssetLoadWrapper for stages by number. Copies of one stage in
 * different folders carry different zooms, so the zoom that comes back tells which folder was
 * read. The log tells a silent fallback from a reported one. The last two tests build StageData by
 * hand and launch nothing.
 */
#include "content/stage/stage_data.h"

#include "content/asset_load_wrapper.h"
#include "content/stage/colorless_item_match_data.h"
#include "content/stage/game_stage_config.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StageDataTest : public GameTest {
 protected:
  // The zoom of the copies that lie directly in StageData. Copies elsewhere use 2, 3, 4 or 9, so
  // reading 1 means that no remote folder was used.
  static constexpr float kShipped = 1;

  /// A stage that can be told from the others by its zoom.
  void WriteStage(const std::string& path, float zoom) {
    // Doubled braces are fmt's escape for single ones: a zoom of 2 writes {"cameraZoom": 2}.
    assets.Write(path + ".json", fmt::format(R"({{"cameraZoom": {}}})", zoom));
  }
  void LaunchWith(std::string_view remoteConfig) {
    for (int number : {7, 11, 19, 35, 45, 46}) WriteStage(fmt::format("StageData/Stage_{}", number), kShipped);
    data.Write("remote-config.json", remoteConfig);
    LaunchBare();
    Wait(0.5);
  }
  // Dereferences the result at once, so ask only for stages that must load; LoadStageData returns
  // null for one that it refuses.
  static float ZoomOf(int stageNumber) { return AssetLoadWrapper::LoadStageData(stageNumber)->CameraZoom(); }
};

TEST_F(StageDataTest, ReadsRowsBlockersAndBelts) {
  assets.Write("StageData/Stage_3.json", R"({
    "objectives": [{"stageType": 2, "floatValue": 30}], "cameraZoom": 0,
    "shelfData": [{"type": 2, "positionGrid": [-1, 0.5], "shelfLock": {"lockAmount": 2}, "_conveyorId": 4,
      "rowsData": [["pear", "", "key_red"], ["Key_red", {"id": "key_gold", "_isColorless": true}]]}],
    "_conveyorData": [{"_id": 4, "_scrollSpeed": [0, -1]}]})");
  LaunchBare();
  const StageData& stage = *AssetLoadWrapper::LoadStageData(3);
  EXPECT_EQ(stage.GetObjectives().at(0).stageType, StageObjective::Type::Move);
  // The file says 0, which is read as 1.
  EXPECT_EQ(stage.CameraZoom(), 1);
  EXPECT_TRUE(stage.ConveyorData().at(0).IsVerticalScroll());

  const ShelfData& shelf = stage.ShelfData().at(0);
  EXPECT_EQ(shelf.PositionGrid(), Vec3(-1, 0.5, 0));
  EXPECT_EQ(shelf.shelfLock.lockAmount, 2);
  const auto& front = shelf.rowsData.at(0).items;
  const auto& back = shelf.rowsData.at(1).items;
  EXPECT_TRUE(front.at(1).IsEmpty());
  EXPECT_EQ(front.at(2).itemType, ShelfItemType::Key);
  // Capitals count: "key_red" is a key, but "Key_red" is an ordinary matchable item.
  EXPECT_EQ(back.at(0).itemType, ShelfItemType::Matchable);
  EXPECT_EQ(back.at(1).itemType, ShelfItemType::Key);
  EXPECT_TRUE(back.at(1).MakeCopy()._isColorless);
}

TEST_F(StageDataTest, AMalformedStageIsReportedWithItsPathAndReason) {
  // The empty shelf at index 0 is accepted, so the error must lead past it, through index 1, to
  // the field at fault. One bad value refuses the whole stage.
  assets.Write("StageData/Stage_3.json", R"({"shelfData": [{}, {"type": 9}]})");
  LaunchBare();
  EXPECT_EQ(AssetLoadWrapper::LoadStageData(3), nullptr);
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("StageData/Stage_3.json"),
                                            HasSubstr("shelfData: 1: type: unknown value 9"))));
}

TEST_F(StageDataTest, StagesPastTheLastLoopFromTheTenth) {
  LaunchBare();
  // Past 100, numbers run again through the 91 stages from 10 to 100: (191 - 10) % 91 is 90, which
  // gives 100, and (192 - 10) % 91 is 0, which gives 10.
  for (const auto& [asked, played] : {std::pair{100, 100}, {101, 10}, {191, 100}, {192, 10}, {282, 100}}) {
    EXPECT_EQ(AssetLoadWrapper::LoadStageData(asked)->GetId(), played);
  }
  // Without the limit 101 is looked up as it stands, and its absence is not logged.
  EXPECT_EQ(AssetLoadWrapper::LoadStageData(101, /*limitByMaxStage=*/false), nullptr);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StageDataTest, RemoteConfigurationChoosesTheFolder) {
  for (int number : {7, 11}) WriteStage(fmt::format("StageData/SetB/Stage_{}", number), 2);
  for (int number : {7, 19, 35}) WriteStage(fmt::format("StageData/V2/Stage_{}", number), 3);
  for (int number : {35, 45}) WriteStage(fmt::format("StageData/Hard/Stage_{}", number), 4);
  LaunchWith(R"({"stage_data_set": "SetB", "stages_config": {"UsingNewLevel": true, "FolderName": "V2", "NewLevels": [
    {"StartLevel": 1, "EndLevel": 9}, {"StartLevel": 20, "EndLevel": 40},
    {"FolderNameOverride": "Hard", "StartLevel": 30, "EndLevel": 50}]}})");

  // Stage 7 is in SetB and in a V2 range, and SetB wins; 11 is in SetB too, yet stays shipped. No
  // range holds 19. Both later ranges hold 35, and the earlier, V2, wins. 126 wraps to 35 before
  // its folder is chosen, so it also gives 3.
  for (const auto& [number, zoom] : {std::pair{7, 2.0F}, {11, kShipped}, {19, kShipped}, {35, 3}, {45, 4}, {126, 3}}) {
    EXPECT_EQ(ZoomOf(number), zoom) << number;
  }
  // The Hard range covers 46 but has no such file, so the shipped copy is used and the gap is
  // logged.
  EXPECT_EQ(ZoomOf(46), kShipped);
  EXPECT_THAT(log.errors, ElementsAre("Failed to load stage data at StageData/Hard/Stage_46"));
}

TEST_F(StageDataTest, ARemoteFolderCannotLeadOutOfTheAssets) {
  data.Write("Stage_7.json", R"({"cameraZoom": 9})");
  // Leads from StageData to the data folder, so simply joining the paths would find the Stage_7
  // with zoom 9.
  const auto outside = std::filesystem::relative(data.Path(), assets.Path() / "StageData");
  LaunchWith(Json{{"stage_data_set", outside.string()}}.dump());
  EXPECT_EQ(ZoomOf(7), kShipped);
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(outside.string()), HasSubstr("not a name inside"))));
}

TEST_F(StageDataTest, UnreadableStageSourcesAreReportedOnceAndIgnored) {
  WriteStage("StageData/V2/Stage_35", 3);
  // The 5 is not a range, and it voids the whole block: the first range alone would have sent 35
  // to V2, with zoom 3.
  LaunchWith(R"({"stages_config": {"UsingNewLevel": true, "FolderName": "V2",
    "NewLevels": [{"StartLevel": 1, "EndLevel": 99}, 5]}})");
  EXPECT_EQ(ZoomOf(35), kShipped);
  EXPECT_EQ(ZoomOf(45), kShipped);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("stages_config")));
}

TEST_F(StageDataTest, TheAssetsBesideTheStagesLoad) {
  assets.Write("Grey.json", R"({"_possibleMatches": ["pear", "duck"]})");
  LaunchBare();
  EXPECT_NE(GameStageConfig::Instance(), nullptr);
  EXPECT_THAT(Resources::Load<ColorlessItemMatchData>("Grey")->_possibleMatches, ElementsAre("pear", "duck"));
}

TEST(StageData, TheNumberComesFromTheName) {
  // The number must fill the whole part after the underscore: "Stage_4_b" gives 4, but "Stage_3x"
  // falls back to 1, as does a name with no number.
  for (const auto& [name, id] :
       {std::pair{"Stage_12", 12}, {"Stage_4_b", 4}, {"Stage", 1}, {"Stage_x", 1}, {"Stage_3x", 1}}) {
    EXPECT_EQ(StageData{.name = name}.GetId(), id) << name;
  }
}

TEST(StageData, ASetMapReplacesIdsByTheirIndex) {
  StageData stage;
  EXPECT_EQ(stage.GetMatchableIdFromSetMap("a", 1), "a");
  // An id is found by its place in the first map and replaced by what has that place in the chosen
  // one: "a" is at 0, so map 1 gives "c". It stays as it is when the chosen map is too short
  // ("b"), the first map lacks it ("z"), or there is no such map (5).
  stage.SetMatchableSetMaps({{{"a", "b"}}, {{"c"}}});
  EXPECT_EQ(stage.GetMatchableIdFromSetMap("a", 1), "c");
  EXPECT_EQ(stage.GetMatchableIdFromSetMap("b", 1), "b");
  EXPECT_EQ(stage.GetMatchableIdFromSetMap("z", 1), "z");
  EXPECT_EQ(stage.GetMatchableIdFromSetMap("a", 5), "a");
}

}  // namespace
}  // namespace shelfwise
