/*
 * Loads the game's data through AssetLoadWrapper and checks that what belongs together is there:
 * stages, powerups with their offers, daily quests with their icons, and skins with their
 * materials. Other tests write broken or incomplete files first and check which failures are
 * logged and which pass quietly. Such files are written before LaunchBare. The last test feeds the
 * same odd ids to six loaders and holds them all to one rule.
 */
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "content/powerup_data.h"
#include "content/quests/quest_data.h"
#include "content/shop/shop_item_data.h"
#include "content/shop/skin_data.h"
#include "content/stage/stage_data.h"
#include "engine/graphics/material.h"
#include "playerdata/inventory/items_id.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using DataAssetsTest = GameTest;

// Each id is looked up both as a powerup and as a shop item, so an id added here needs both.
constexpr const char* kPowerups[] = {"match_wand", "shuffle",      "clone_swap",     "magnet",
                                     "add_shelf",  "time_booster", "multiply_income"};

TEST_F(DataAssetsTest, EveryShippedStageLoads) {
  LaunchBare();
  for (int number = 1; number <= GameConst::LIMIT_STAGE; ++number) {
    const StageData* stage = AssetLoadWrapper::LoadStageData(number);
    EXPECT_TRUE(stage && !stage->ShelfData().empty()) << number;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, EveryPowerupIsDescribedAndForSale) {
  LaunchBare();
  for (const char* id : kPowerups) {
    SCOPED_TRACE(id);
    const PowerupData* powerup = AssetLoadWrapper::LoadPowerupData(id);
    const ShopItemData* offer = AssetLoadWrapper::LoadShopItemData(id);
    // Stops the whole test, as the lines below read through both pointers.
    ASSERT_TRUE(powerup && offer);
    EXPECT_TRUE(powerup->icon && offer->Icon && !powerup->description.empty());
    EXPECT_EQ(offer->ItemId, id);
    EXPECT_EQ(offer->CoinCost, powerup->price);
    // At 400, three cost 3 * 400 - 200 = 1000 against 800 for two. At 200, three would cost 400,
    // the same as two.
    EXPECT_GE(offer->CoinCost, 400) << "three are sold at 200 off, and must cost well more than two";
    EXPECT_TRUE(offer->RewardAdPlacement >= 201 && offer->RewardAdPlacement <= 215) << "not a rewarded placement";
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, EveryDailySetHasTheLoginQuestAndPaysRealItems) {
  LaunchBare();
  // Days count from 0, while the ids in the error messages count from 1.
  for (int day = 0; day < 3; ++day) {
    const DailyQuestData* set = AssetLoadWrapper::LoadDailyQuestData(day);
    ASSERT_TRUE(set);
    // Compares pointers, so it relies on LoadQuestData handing out the same object each time it is
    // asked for an id.
    EXPECT_THAT(set->Quests, Contains(AssetLoadWrapper::LoadQuestData("Login")));
    for (const auto& payout : set->RewardPayouts) EXPECT_TRUE(AssetLoadWrapper::LoadItemIcon(payout.Subtype));
    for (const QuestData* quest : set->Quests) {
      EXPECT_GT(quest->GetFirstTask().TargetValue, 0) << quest->Id;
      EXPECT_TRUE(AssetLoadWrapper::LoadItemIcon(quest->GetFirstReward().Subtype)) << quest->Id;
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, ADailySetThatIsMissingOrBrokenIsReported) {
  assets.Write("Quest/QuestData/D1.json", R"({"Description": "A plain quest"})");
  assets.Write("Quest/QuestData/D2.json", R"({"Quests": ["Login", "Nowhere"]})");
  LaunchBare();
  // Day 0 reads a file without quests, day 1 one that names an unknown quest, and day 3 asks for a
  // set beyond the three that exist. All of them end in a null pointer and the same last message.
  for (int day : {0, 1, 3}) {
    EXPECT_EQ(AssetLoadWrapper::LoadDailyQuestData(day), nullptr);
    EXPECT_EQ(log.errors.back(), fmt::format("No daily quest with id {}", day + 1));
  }
  // The actual cause is logged as well, before the general message. The 1 in it is the position of
  // 'Nowhere' in the list, counted from 0.
  EXPECT_THAT(log.errors, Contains(HasSubstr("D2.json': Quests: 1: cannot load 'Nowhere'")));
}

TEST_F(DataAssetsTest, ASkinFindsItsResourcesByItsIdAndMissesThemQuietly) {
  // The material named here does not exist, and no preview is written for this skin. Only the
  // frame material can be found, in its folder under the skin's own id.
  assets.Write("SkinData/plain.json", R"({"SkinMaterial": "SkinData/Nowhere", "ClaimType": 1})");
  assets.Write("SkinData/FrameMaterials/plain.json", R"({"color": "#000000"})");
  LaunchBare();
  const SkinData* skin = AssetLoadWrapper::LoadSkinData("plain");
  ASSERT_THAT(AssetLoadWrapper::LoadAllShelfSkinData(), Contains(skin));
  EXPECT_EQ(skin->ClaimType, ClaimType::RewardedAd);
  EXPECT_EQ(skin->LoadFrameMaterial()->color, kBlack);
  // A dangling material, a missing preview and an unknown skin each come back empty, and none may
  // log an error.
  EXPECT_FALSE(skin->SkinMaterial || skin->LoadPreview() || AssetLoadWrapper::LoadSkinData("nowhere"));
  EXPECT_THAT(log.errors, IsEmpty());
}

// Owning a skin is an inventory entry under its id, which is read back only in that shape.
TEST_F(DataAssetsTest, EveryShippedSkinIsNamedAsAnItem) {
  LaunchBare();
  for (const SkinData* skin : AssetLoadWrapper::LoadAllShelfSkinData()) {
    EXPECT_TRUE(ItemsId::IsWellFormed(skin->GetId())) << skin->GetId();
  }
}

// Ids also come from stored records, the cloud and remote configuration, where anything may stand.
TEST_F(DataAssetsTest, AnIdNamesAFileInsideItsFolderAndNothingElse) {
  // Loads means a result and no error, Missing no result and no error, Refused no result and
  // exactly one error.
  enum Answer { Loads, Missing, Refused };
  using Loader = std::function<bool(const std::string&)>;
  // Each loader is paired with an id that it must find and is reduced to whether anything came
  // back, so that one table of ids serves them all.
  const std::pair<std::string, Loader> loaders[] = {
      {"skin_2", [](const std::string& id) { return AssetLoadWrapper::LoadSkinData(id) != nullptr; }},
      {"magnet", [](const std::string& id) { return AssetLoadWrapper::LoadShopItemData(id) != nullptr; }},
      {"shuffle", [](const std::string& id) { return AssetLoadWrapper::LoadPowerupData(id) != nullptr; }},
      {"money", [](const std::string& id) { return static_cast<bool>(AssetLoadWrapper::LoadItemIcon(id)); }},
      {"apple", [](const std::string& id) { return AssetLoadWrapper::LoadMesh(id) != nullptr; }},
      {"Login", [](const std::string& id) { return AssetLoadWrapper::LoadQuestData(id) != nullptr; }},
  };
  LaunchBare();
  for (const auto& [known, load] : loaders) {
    std::string upper = known;
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::pair<std::string, Answer> ids[] = {{known, Loads},
                                                  {"no_such_id", Missing},
                                                  {upper, Missing},
                                                  {"", Missing},
                                                  {known + ".", Missing},
                                                  {"../../etc", Refused},
                                                  {"..", Refused},
                                                  {".", Refused},
                                                  {"sub/" + known, Refused},
                                                  {"../" + known, Refused},
                                                  {"a\\b", Refused}};
    for (const auto& [id, answer] : ids) {
      SCOPED_TRACE(known + " / " + id);
      // Clears what the previous id logged, so that the count below belongs to this one alone.
      log.Clear();
      EXPECT_EQ(load(id), answer == Loads);
      EXPECT_EQ(log.errors.size(), answer == Refused ? 1U : 0U);
    }
  }
}

}  // namespace
}  // namespace shelfwise
